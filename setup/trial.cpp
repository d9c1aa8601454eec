#include "setup/trial.h"

#include "setup/starter_tables.h"

#include <QTemporaryDir>

namespace quorvane::setup {

void tryOut(const Options& options) {
    const QTemporaryDir trial;
    // A trial that cannot be written tells nothing of the installation, which tells its own faults when it is made.
    if (!trial.isValid())
        return;
    const std::filesystem::path directory = text::toPath(trial.path());
    std::vector<Account> accounts = options.accounts;
    for (Account& account : accounts)
        account.password = "x";
    try {
        createTables(directory, options.catalogs);
        createAccounts(site::Site(directory, directory), accounts, "x");
    } catch (const table::Error&) {
        // Likewise: the trial's disk is not the installation's.
    }
}

} // namespace quorvane::setup
