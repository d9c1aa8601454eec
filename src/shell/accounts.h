#pragma once

#include "site/site.h"

namespace quorvane::shell {

/// By its whole name, whatever its case and surrounding blanks.
[[nodiscard]] std::optional<table::Row> findAccount(const table::Table& accounts, const QString& name);

enum class Login { Accepted, UnknownUser, Inactive, WrongPassword };

/// Makes the account the site's user when it is accepted. Case and surrounding blanks count in neither text.
[[nodiscard]] Login logIn(site::Site& site, const table::Table& accounts, const QString& name, const QString& password);

/// What the user administration may say about an account.
struct Account {
    QString name;
    QString document;
    QString password;
    QString profile;
};

enum class Saved { Yes, NameTaken, NoCodeLeft, HeldElsewhere };

/// Appends an active account under the next user code, which is above every code ever given.
[[nodiscard]] Saved createAccount(const site::Site& site, const Account& account);

/// Changes the document, the password and, where it is not fixed, the profile. A name is never changed.
[[nodiscard]] Saved changeAccount(const site::Site& site, table::RecordNumber record, const Account& account);

/// The first account keeps its profile, so that someone can always administer the others.
[[nodiscard]] bool isFirstAccount(const table::RowView& account);

/// The screen offers only the two births profiles, and must not turn any other into one of them.
[[nodiscard]] bool hasFixedProfile(const table::RowView& account);

} // namespace quorvane::shell
