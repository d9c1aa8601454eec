#include "forms/box.h"

#include "forms/screen.h"
#include "text/text.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace quorvane::forms {
namespace {

constexpr int widthOfWideningBox = 14;

bool isLiteral(QChar position) {
    return position != '9' && position != 'A' && position != 'X';
}

bool fits(QChar position, QChar typed) {
    if (position == '9')
        return typed >= '0' && typed <= '9';
    return position == 'A' ? typed.isLetter() : position == 'X' || position == typed;
}

/// The text with the mask's literals supplied. A literal typed early completes its group with zeros: "1/" is "01/".
std::optional<QString> masked(const QString& mask, const QString& text) {
    QString result;
    qsizetype group = 0;
    for (const QChar typed : text) {
        if (isLiteral(typed) && result.size() > group)
            if (const auto literal = mask.indexOf(typed, result.size()); literal > 0)
                result.insert(group, QString(literal - result.size(), '0'));
        while (result.size() < mask.size() && isLiteral(mask[result.size()]) && mask[result.size()] != typed) {
            result += mask[result.size()];
            group = result.size();
        }
        if (result.size() == mask.size() || !fits(mask[result.size()], typed))
            return std::nullopt;
        if (isLiteral(mask[result.size()]))
            group = result.size() + 1;
        result += typed;
    }
    return result;
}

/// Room for that many capitals, which is what the boxes mostly hold.
QSize sizeFor(const QLineEdit& box, QSize natural, qsizetype characters, bool digits) {
    const int each = box.fontMetrics().horizontalAdvance(digits ? '0' : 'E');
    return {each * static_cast<int>(characters) + 16, natural.height()};
}

Box::Options withDateMask(Box::Options options) {
    options.mask = "99/99/9999";
    return options;
}

/// Whether the key puts its text into a box. Control characters come with Enter, Tab, Esc, Backspace and Del, and
/// with Ctrl and a letter. Ctrl with any other character is a command of the box or nothing, except a format
/// character: some keyboards give those with Ctrl, and a line edit would take it as typed.
bool typesText(const Key& key) {
    if (key.text.isEmpty() || key.text.front().category() == QChar::Other_Control)
        return false;
    const bool command = key.modifiers.testFlag(Qt::ControlModifier) && !key.modifiers.testFlag(Qt::AltModifier);
    return !command || key.text.front().category() == QChar::Other_Format;
}

void setWidening(QLineEdit& box, bool widens) {
    box.setSizePolicy(widens ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

} // namespace

Box::Box(Screen& owner, const Options& options) : Control(owner, *this, options.tip), options_(options) {
    setWidening(*this, options.mask.isEmpty() && options.width == 0);
    setAcceptDrops(false);
    if (options.password)
        setEchoMode(QLineEdit::Password);
    if (options.backspaceGuard) {
        onLeft([this] { deselect(); });
        owner.onKey([this](const Key& key) {
            lflagback = lflagback && key.is(Qt::Key_Backspace);
            return false;
        });
    }
}

void Box::setText(const QString& text) {
    QLineEdit::setText(text);
    if (owner().cursor().isOn(*this))
        arrive();
    else
        setCursorPosition(0);
}

void Box::type(const QString& text) {
    setText(text);
    announceEdit();
}

void Box::arrive() {
    if (options_.selectsOnEntry)
        selectAll();
    else if (!options_.mask.isEmpty() && text().size() == options_.mask.size())
        home(false); // A full box takes keys only over what it holds.
    else
        end(false);
}

/// A message or a search window only borrows the focus: afterwards the box must still be ready to be typed over.
void Box::focusOutEvent(QFocusEvent* event) {
    QFocusEvent borrowed(event->type(), Qt::ActiveWindowFocusReason);
    QLineEdit::focusOutEvent(&borrowed);
}

void Box::mousePressEvent(QMouseEvent* event) {
    enteredByClick_ = window()->focusWidget() != this;
    QLineEdit::mousePressEvent(event);
}

/// The click that brings the cursor leaves a code ready to be typed over; only a second one places the caret.
void Box::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (enteredByClick_ && (options_.selectsOnEntry || !options_.mask.isEmpty()))
        arrive();
}

void Box::receive(const Key& key) {
    if (QKeyEvent(QEvent::KeyPress, key.code, key.modifiers).matches(QKeySequence::Paste)) {
        // A paste is taken whole or not at all, and the clerk hears when it is not: a name cut short, or with a
        // character missing, would be stored as if it had been typed so.
        const auto [pasted, joined] = taken(QApplication::clipboard()->text().simplified());
        if (!insertTyped(pasted, joined))
            QApplication::beep();
        return;
    }
    if (typesText(key))
        return typeIn(key.text);

    // Held down, the key would otherwise eat its way back through the whole certificate.
    if (key.is(Qt::Key_Backspace) && text().isEmpty() && !key.repeated)
        owner().cursor().previous();
    const QString before = text();
    // The box's own commands need no text, and text that reached it past typeIn would be stored unchecked.
    if (owner().cursor().isOn(*this))
        Control::receive({.code = key.code, .modifiers = key.modifiers, .repeated = key.repeated});
    // Whether the last character went or a whole selection did, the box is empty now and one more Backspace would
    // take the cursor, and the keys that follow it, out of the box.
    if (options_.backspaceGuard && key.is(Qt::Key_Backspace) && !before.isEmpty() && text().isEmpty())
        lflagback = true;
    if (text() == before)
        return;
    if (!options_.mask.isEmpty() && !masked(options_.mask, text()) && masked(options_.mask, before))
        QLineEdit::setText(before);
    else
        announceEdit();
}

void Box::inputMethodEvent(QInputMethodEvent* event) {
    // What an input method has composed is typed like a key, in its turn; what it is still composing is no text yet.
    if (const QString composed = event->commitString(); !composed.isEmpty())
        soon([this, composed] { typeIn(composed); });
    event->accept();
}

/// A character that the mask or the length leave no room for is passed over in silence, as it always was; one that no
/// table can hold would be stored as "?", and one that shows as nothing would be stored unseen: both are refused aloud.
void Box::typeIn(const QString& typed) {
    if (const auto [text, joined] = taken(typed); text::storable(text))
        insertTyped(text, joined);
    else
        QApplication::beep();
}

/// An accent that comes after its letter, as a key of its own or at the head of a paste, joins the letter before the
/// caret when the two make one letter; otherwise it stays a mark, which no table holds.
Box::Taken Box::taken(const QString& typed) const {
    const QString composed = text::asTyped(typed);
    const int caret = cursorPosition();
    if (composed.isEmpty() || !composed.front().isMark() || hasSelectedText() || caret == 0)
        return {composed, 0};
    const QString joined = text::asTyped(text()[caret - 1] + composed);
    return joined.size() <= composed.size() ? Taken{joined, 1} : Taken{composed, 0};
}

bool Box::insertTyped(const QString& typed, qsizetype joined) {
    const bool hasMask = !options_.mask.isEmpty();
    const qsizetype start = (hasSelectedText() ? selectionStart() : cursorPosition()) - joined;
    qsizetype replaced = selectionLength() + joined;
    if (hasMask && replaced == 0 && text().size() == options_.mask.size() && start < text().size())
        replaced = isLiteral(options_.mask[start]) ? 2 : 1;

    const QString head = text().left(start) + (options_.upperCase ? text::upper(typed) : typed);
    const auto whole = conformed(head + text().mid(start + replaced));
    if (!whole || !text::storable(typed))
        return false;
    QLineEdit::setText(*whole);
    setCursorPosition(static_cast<int>(conformed(head)->size()));
    const bool full = hasMask && cursorPosition() == options_.mask.size();
    announceEdit();
    if (full && options_.leavesWhenFull && owner().cursor().isOn(*this))
        owner().cursor().next();
    return true;
}

std::optional<QString> Box::conformed(const QString& text) const {
    if (!options_.mask.isEmpty())
        return masked(options_.mask, text);
    return options_.length == 0 || text.size() <= options_.length ? std::optional(text) : std::nullopt;
}

void Box::announceEdit() {
    if (!options_.keepsValidation)
        owner().hideValidation();
    runChanged();
}

QSize Box::sizeHint() const {
    const bool digits = !options_.mask.isEmpty() && !options_.mask.contains('X');
    const qsizetype natural = options_.mask.isEmpty() ? widthOfWideningBox : options_.mask.size();
    QSize size = sizeFor(*this, QLineEdit::sizeHint(), options_.width > 0 ? options_.width : natural, digits);
    size.rwidth() += 4 * static_cast<int>(options_.mask.count('A'));
    return size;
}

QSize Box::minimumSizeHint() const {
    return sizeHint().boundedTo({60, QWIDGETSIZE_MAX});
}

DateBox::DateBox(Screen& owner, const Options& options) : Box(owner, withDateMask(options)) {}

QDate DateBox::date() const {
    return text::parseDate(text());
}

void DateBox::setDate(QDate date) {
    setText(text::formatDate(date));
}

Display::Display(Screen&, const Options& options) : options_(options) {
    setEnabled(false);
    setAlignment(options.alignment | Qt::AlignVCenter);
    setToolTip(options.tip);
    setWidening(*this, options.width == 0);
}

void Display::setText(const QString& text) {
    QLineEdit::setText(text);
    setCursorPosition(0);
    if (options_.tip.isEmpty())
        setToolTip(fontMetrics().horizontalAdvance(text) > width() - 8 ? text : QString());
}

QSize Display::sizeHint() const {
    return sizeFor(*this, QLineEdit::sizeHint(), options_.width > 0 ? options_.width : widthOfWideningBox, false);
}

QSize Display::minimumSizeHint() const {
    return sizeHint().boundedTo({60, QWIDGETSIZE_MAX});
}

} // namespace quorvane::forms
