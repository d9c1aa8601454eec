#pragma once

#include "forms/control.h"

#include <QDate>
#include <QLineEdit>

#include <optional>

namespace quorvane::forms {

/// A one-line box. It accepts nothing that its mask or length forbids, and no character that a table cannot store or
/// that shows as nothing: that one beeps, however it comes. What is typed or pasted is composed first, and a no-break
/// space is a blank, so that the box stores what it shows. A paste is taken whole or not at all, and beeps when it is
/// not taken.
///
/// Filling the last position of a mask leaves the box. Backspace in an empty box goes back to the previous one.
class Box : public QLineEdit, public Control {
public:
    struct Options {
        /// "9" takes a digit, "A" a letter and "X" any character; anything else stands for itself.
        QString mask;
        int length = 0; ///< The most characters that a box without a mask takes.
        int width = 0;  ///< In characters. A box without a mask or a width widens with its layout.
        QString tip;
        bool upperCase = true;
        bool selectsOnEntry = true;
        bool leavesWhenFull = true;
        bool backspaceGuard = false; ///< Once Backspace has emptied the box, only another key lets the cursor out.
        bool password = false;
        bool keepsValidation = false; ///< Typing does not hide the validation panel.
    };

    Box(Screen& owner, const Options& options);

    /// Sets the text as it is, whatever the mask says: a stored value must come back from the box unchanged.
    void setText(const QString& text);

    /// Sets the text and runs the change handlers, as if the clerk had typed it.
    void type(const QString& text);

    [[nodiscard]] QString trimmed() const { return text().trimmed(); }
    [[nodiscard]] bool isBlank() const { return trimmed().isEmpty(); }

    /// The text with a blank for each position of the mask that was not filled.
    [[nodiscard]] QString padded() const { return text().leftJustified(options_.mask.size()); }

    /// The text as a number; 0 when it is none.
    [[nodiscard]] int number() const { return trimmed().toInt(); }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void receive(const Key& key) override;
    void arrive() override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    [[nodiscard]] bool holdsCursor() const override { return lflagback; }

private:
    /// What typed or pasted text is taken as, and how many characters before the caret it takes the place of.
    struct Taken {
        QString text;
        qsizetype joined = 0;
    };

    void typeIn(const QString& typed);
    [[nodiscard]] Taken taken(const QString& typed) const;
    /// False when none of it was taken.
    bool insertTyped(const QString& typed, qsizetype joined);
    void announceEdit();
    [[nodiscard]] std::optional<QString> conformed(const QString& text) const;

    Options options_;
    bool enteredByClick_ = false;
    bool lflagback = false; ///< The backspace guard is holding the cursor.
};

/// A box for a whole date, day first.
class DateBox : public Box {
public:
    DateBox(Screen& owner, const Options& options);

    /// Invalid while the box is empty or holds no real date.
    [[nodiscard]] QDate date() const;
    void setDate(QDate date);
};

/// A box that only the program writes: a description, a total, a chosen path.
class Display : public QLineEdit {
public:
    struct Options {
        int width = 0; ///< In characters; without one it widens with its layout.
        QString tip;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    Display(Screen& owner, const Options& options);

    /// A text that does not fit shows its beginning, and the whole of it as a tip.
    void setText(const QString& text);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

private:
    Options options_;
};

} // namespace quorvane::forms
