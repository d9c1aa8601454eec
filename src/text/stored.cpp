/*
 * Converts text, dates and paths between the tables' form and Qt's, and tells which characters
 * survive the way there and back. Each stored byte is one character, so lengths in a cell and on
 * the screen agree.
 */
#include "text/stored.h"

#include "table/encoding.h"

#include <QFile>

#include <algorithm>

namespace quorvane::text {

QString fromStored(std::string_view bytes) {
    QString text(std::ssize(bytes), Qt::Uninitialized);
    std::ranges::transform(bytes, text.begin(), [](char byte) { return QChar(table::toUnicode(byte)); });
    return text;
}

std::string toStored(const QString& text) {
    std::string bytes;
    bytes.reserve(text.size());
    // A character outside the basic plane is two halves in a QString. Skipping the low one makes
    // it a single '?' instead of two.
    for (const QChar character : text)
        if (!character.isLowSurrogate())
            bytes += table::fromUnicode(character.unicode());
    return bytes;
}

namespace {

bool showsAsItself(QChar character) {
    switch (character.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

} // namespace

bool storable(QChar character) {
    // A character that the code page lacks comes back as '?', which differs from it; a real '?'
    // comes back equal and passes.
    return showsAsItself(character) && table::toUnicode(table::fromUnicode(character.unicode())) == character.unicode();
}

bool storable(const QString& text) {
    return std::ranges::all_of(text, [](QChar character) { return storable(character); });
}

QString asTyped(const QString& text) {
    // Composing comes first: "e" and a separate accent become "é", which is storable, while the
    // accent alone is not.
    QString taken = text.normalized(QString::NormalizationForm_C);
    std::ranges::replace_if(
        taken, [](QChar character) { return character.category() == QChar::Separator_Space; }, QChar(' '));
    return taken;
}

QDate fromStored(table::Date date) {
    return {date.year, date.month, date.day};
}

table::Date toStored(QDate date) {
    table::Date stored;
    // For an invalid date Qt sets all three to 0, and that is the empty date.
    date.getDate(&stored.year, &stored.month, &stored.day);
    return stored;
}

QString fromPath(const std::filesystem::path& path) {
    return QFile::decodeName(path.c_str());
}

std::filesystem::path toPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace quorvane::text
