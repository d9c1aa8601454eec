#pragma once

#include "site/site.h"

namespace quorvane::setup {

struct Account {
    QString name;
    QString profile;
};

/// Makes the account "01", ADMIN, with the master profile, and the others after it; all start with one password.
/// A name, profile or password that the login could not use is a Refusal.
void createAccounts(const site::Site& site, const std::vector<Account>& others, const QString& password);

} // namespace quorvane::setup
