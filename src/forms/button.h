#pragma once

#include "forms/control.h"

#include <QPushButton>

namespace quorvane::forms {

/// Pressed by a click, Enter, the space bar or the access key that "&" marks in its caption. The cursor comes to it
/// first, so the check of the box being left can refuse the press.
class Button : public QPushButton, public Control {
public:
    /// The pictures of the buttons that move through a list.
    enum class Arrow { None, First, Previous, Next, Last };

    struct Options {
        QString caption;
        QString tip;
        Action action;
        Arrow arrow = Arrow::None;
        bool tabStop = true; ///< Else Enter and Tab pass it by.
    };

    Button(Screen& owner, const Options& options);

    void onPressed(Action action) { onChanged(std::move(action)); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] bool wants(const Key& key) const override { return key.is(Qt::Key_Return); }
    void receive(const Key& key) override;
    [[nodiscard]] bool hasAccessKey(QChar letter) const override { return accessKeyOf(text()) == letter; }
    void useAccessKey(QChar) override { runChanged(); }
    [[nodiscard]] bool isTabStop() const override { return tabStop_; }

private:
    bool tabStop_;
};

} // namespace quorvane::forms
