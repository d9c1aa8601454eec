#pragma once

#include "forms/cursor.h"
#include "forms/layout.h"
#include "forms/message.h"

#include <QWidget>

#include <map>

class QLabel;

namespace quorvane::forms {

class Desk;
class Notice;

/// A window of the program: a title bar, controls and their cursor. docs/forms.md shows how one is written.
class Screen : public QWidget {
public:
    struct Options {
        QString name;  ///< The established name, by which menus and tests find it.
        QString title; ///< With neither a title nor a close box there is no title bar.
        bool modal = true;
        bool closeBox = true;
        bool escapeCloses = false;
        bool fillsDesk = false;
        bool ownWindow = false; ///< Stands outside the main window.
    };

    Screen(Desk& desk, Options options);
    ~Screen() override;

    /// Makes a control or panel that this screen owns. It shows once it has a place in the layout.
    template <class Part>
    Part& add(const QString& name, const typename Part::Options& options = {}) {
        auto* part = new Part(*this, options);
        adopt(*part, name);
        return *part;
    }

    void setContent(const Item& content);
    void setTitle(const QString& title);

    /// The screen goes away once the handler that called this has returned.
    void close() { closed_ = true; }
    [[nodiscard]] bool isClosed() const { return closed_; }

    [[nodiscard]] Desk& desk() const { return desk_; }
    [[nodiscard]] const Options& options() const { return options_; }
    [[nodiscard]] Cursor& cursor() { return cursor_; }

    /// The panel `Ventanaerror`, in which refused checks are explained. Typing in a box hides it. Unless the layout
    /// gives it a place, it floats over the foot of the screen.
    [[nodiscard]] Notice& validation();
    void hideValidation();

    /// Adds a handler that sees every key before the control under the cursor.
    void onKey(KeyHandler handler) { cursor_.onKey(std::move(handler)); }
    void onKey(Qt::Key key, Action action) { cursor_.onKey(keyHandler(key, std::move(action))); }

    /// Runs when the pointer moves over the widget or is pressed on it. A control is not part of its panel's surface.
    void onPointerOver(const QWidget& widget, Action action) { pointerHandlers_.emplace(&widget, std::move(action)); }

    /// Messages, as in message.h: `tell` and `ask` refuse, and hold the keys typed on; `tellDone` and `confirm` are
    /// the clerk's own command's, and the keys typed ahead answer them.
    void tell(const QString& title, const QString& text, Icon icon = Icon::Information) const;
    [[nodiscard]] bool ask(const QString& title, const QString& text, Icon icon = Icon::Question,
                           Answer byDefault = Answer::Yes) const;
    void tellDone(const QString& title, const QString& text, Icon icon = Icon::Information) const;
    [[nodiscard]] bool confirm(const QString& title, const QString& text, Icon icon = Icon::Question,
                               Answer byDefault = Answer::Yes) const;

protected:
    /// Runs once, when the screen is in view and before its first key.
    virtual void opened() {}

    /// The close box, Ctrl+F4, or Esc where that closes.
    virtual void closeRequested() { close(); }

    bool event(QEvent* event) override;

private:
    friend class Desk;

    void adopt(QWidget& part, const QString& name);
    void requestClose();
    void dropTitleBar();
    void setActive(bool active);
    void pointerOver(const QWidget* widget) const;
    void fit();

    Desk& desk_;
    Options options_;
    Cursor cursor_{*this};
    QWidget* titleBar_ = nullptr;
    QLabel* title_ = nullptr;
    QWidget* body_ = nullptr;
    QWidget* unplaced_ = nullptr;
    Notice* validation_ = nullptr;
    std::multimap<const QWidget*, Action> pointerHandlers_;
    bool closed_ = false;
};

} // namespace quorvane::forms
