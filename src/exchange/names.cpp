/*
 * Builds the names of package and backup archives and recognises them at the end of a path.
 * Builders and matchers take their prefixes from the same two helpers, so a changed prefix moves
 * both together. Nothing here touches the disk.
 */
#include "exchange/names.h"

#include <QRegularExpression>

namespace quorvane::exchange {
namespace {

QString packagePrefix(const site::Register& which) {
    return which == site::births ? "SNAC" : "SDEF";
}

QString backupPrefix(const site::Register& which) {
    return which == site::births ? "BK" : "BKDEF";
}

// Anchored only at the end, so any folder may precede the name; trimming keeps trailing blanks
// from defeating the match. Case counts.
QRegularExpressionMatch matchEnd(const QString& path, const QString& pattern) {
    return QRegularExpression(pattern + "$").match(path.trimmed());
}

} // namespace

// Number 7 ends the base in "0007". PackageName::number() reads back four digits, so callers keep
// to lastPackageNumber.
PackageName packageName(const site::Register& which, const site::Identity& sender, qint64 number) {
    return {packagePrefix(which) + sender.glo_ccadclave() + text::zeroPadded(number, 4)};
}

std::optional<PackageName> packageNameIn(const site::Register& which, const QString& path) {
    // The base becomes the name of a file in the work folder, so it may hold no separator.
    const auto match = matchEnd(path, "(" + packagePrefix(which) + R"([0-4][0-9][0-3][0-9][^/\\]{8}).{4})");
    if (!match.hasMatch())
        return std::nullopt;
    // The four-character ending is dropped, whatever it was.
    return PackageName{match.captured(1)};
}

bool isPackageDraft(const site::Register& which, const site::Identity& sender, const QString& fileName) {
    // Escaped so that the key matches literally.
    const QString name = QRegularExpression::escape(packagePrefix(which) + sender.glo_ccadclave());
    return QRegularExpression("^" + name + R"([0-9]{4}\.zip\.tmp$)", QRegularExpression::CaseInsensitiveOption)
        .match(fileName)
        .hasMatch();
}

QString backupName(const site::Register& which, QDate day) {
    return backupPrefix(which) + day.toString("yyMMdd") + ".zip";
}

std::optional<QString> backupDayIn(const site::Register& which, const QString& path) {
    const auto match = matchEnd(path, backupPrefix(which) + "([0-9]{2})([01][0-9])([0-3][0-9]).{4}");
    if (!match.hasMatch())
        return std::nullopt;
    // "BK240131.zip" gives "31/01/24".
    return match.captured(3) + "/" + match.captured(2) + "/" + match.captured(1);
}

bool beginsLikeBackup(const site::Register& which, const QString& path) {
    return matchEnd(path, backupPrefix(which) + ".{10}").hasMatch();
}

} // namespace quorvane::exchange
