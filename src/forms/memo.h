/*
 * Shows read-only text in a box measured from its font, and claims the plain Up and Down keys.
 */
#pragma once

#include "forms/control.h"

#include <QPlainTextEdit>

namespace quorvane::forms {

/// A long text for reading. Up and Down scroll it.
class Memo : public QPlainTextEdit, public Control {
public:
    struct Options {
        int lines = 4;
        int width = 40; ///< In characters.
    };

    Memo(Screen& owner, const Options& options) : Control(owner, *this, {}), options_(options) { setReadOnly(true); }

    [[nodiscard]] QSize sizeHint() const override {
        // With 4 lines of 15 pixels the height is 4 * 15 + 14 = 74.
        return {fontMetrics().averageCharWidth() * options_.width, fontMetrics().lineSpacing() * options_.lines + 14};
    }
    // A layout may narrow the box to 80 pixels but cannot take lines from it.
    [[nodiscard]] QSize minimumSizeHint() const override { return {80, sizeHint().height()}; }

protected:
    // With a modifier, as in Shift+Up, the key is not claimed.
    [[nodiscard]] bool wants(const Key& key) const override { return key.is(Qt::Key_Up) || key.is(Qt::Key_Down); }

private:
    Options options_;
};

} // namespace quorvane::forms
