#pragma once

#include "site/site.h"

/// The names of packages and backups. Other sites go by them, so they never change.
namespace quorvane::exchange {

inline constexpr int lastPackageNumber = 9999;

struct PackageName {
    QString base; ///< "SNAC" or "SDEF", the site key, and the package number in four digits

    QString number() const { return base.right(4); }
    QString archive() const { return base + ".zip"; }
    QString dataTable() const { return base + ".dbf"; }
    QString logTable() const { return "LOG" + number() + ".dbf"; }
};

PackageName packageName(const site::Register& which, const site::Identity& sender, qint64 number);
/// What the last twenty characters of a path say; nothing when they name no package of that register.
std::optional<PackageName> packageNameIn(const site::Register& which, const QString& path);

/// Whether a file is named like an archive that a send of that register and sender left half written: the name of any
/// of its packages, with the ending of a draft.
bool isPackageDraft(const site::Register& which, const site::Identity& sender, const QString& fileName);

QString backupName(const site::Register& which, QDate day);
/// The day that a backup's name carries, as dd/MM/yy; nothing when the path names no backup of that register. Only
/// the shape is tested, not the calendar.
std::optional<QString> backupDayIn(const site::Register& which, const QString& path);
/// Whether the path has that register's backup prefix where a backup's name would begin.
bool beginsLikeBackup(const site::Register& which, const QString& path);

} // namespace quorvane::exchange
