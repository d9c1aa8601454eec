#pragma once

#include <QString>

namespace quorvane::forms {

/// One key press. The keypad's Enter arrives as Qt::Key_Return, and an accent already joined to its letter.
struct Key {
    int code = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool repeated = false; ///< The key is being held down.

    [[nodiscard]] bool is(Qt::Key key) const { return code == key && !modifiers; }

    /// The letter that the key would match as an access key, in upper case; null for any other key.
    [[nodiscard]] QChar letter() const {
        return code < Qt::Key_Escape && QChar::isLetterOrNumber(code) ? QChar(code) : QChar();
    }
};

/// The letter that "&" marks in a caption, in upper case; null when there is none.
[[nodiscard]] inline QChar accessKeyOf(const QString& caption) {
    const auto mark = caption.indexOf('&');
    return mark >= 0 && mark + 1 < caption.size() ? caption[mark + 1].toUpper() : QChar();
}

} // namespace quorvane::forms
