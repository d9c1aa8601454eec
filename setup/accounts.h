#pragma once

#include "site/site.h"

namespace quorvane::setup {

struct Account {
    QString name;
    QString profile;
    QString password; ///< its own: no account starts with another's
};

/// The name as the login keeps it: without blanks around it, in capitals.
QString loginName(const QString& typed);

/// A Refusal unless the login could take this name, and this password for the account.
void requireUsableName(const QString& name);
void requireUsablePassword(const QString& name, const QString& password);

/// Makes the account "01", ADMIN, with the master profile and `password`, and the others after it. A name, profile or
/// password that the login could not use is a Refusal.
void createAccounts(const site::Site& site, const std::vector<Account>& others, const QString& password);

} // namespace quorvane::setup
