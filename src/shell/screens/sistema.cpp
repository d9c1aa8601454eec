#include "shell/screens/sistema.h"

#include "forms/message.h"
#include "shell/screens/first_run_screen.h"
#include "shell/screens/login_screen.h"
#include "shell/screens/main_window.h"
#include "shell/start_up.h"
#include "site/data_directory.h"
#include "site/tables.h"
#include "site/work_folders.h"
#include "table/file_names.h"

namespace quorvane::shell {
namespace {

void work(forms::Desk& desk, site::Site& site, const std::vector<Registration>& registrations) {
    if (!site.configured() && !configureSite(desk, site))
        return;
    emptySetupFolder(site.crutadata());
    site::tidyAfterCutWork(site);
    if (!askForLogin(desk, site))
        return;

    forms::Registry screens;
    for (const Registration registration : registrations)
        registration(screens, site);
    furnishMainWindow(desk, site, screens);
    desk.resize(1280, 720);
    desk.showMaximized();
    desk.serve();
}

} // namespace

bool sistema(forms::Desk& desk, const std::filesystem::path& installation,
             const std::vector<Registration>& registrations) {
    bool started = false;
    desk.guard([&] {
        const auto refuse = [&](const QString& why) { tell(desk, "Mensaje del Sistema", why, forms::Icon::Warning); };
        // Even `RutaDatos` is not read in a directory that takes no file, such as a server's own on a share mounted
        // read-only, nor when this login may not write it: the clerk is told of that, not of a failure to read.
        if (const auto refusal = refusalToWrite(installation, {&site::rutaDatos}))
            return refuse(*refusal);
        const auto data = site::dataDirectoryOf(installation);
        if (const auto refusal = refusalToStart(data))
            return refuse(*refusal);
        site::Site site(installation, table::resolveCase(data));
        work(desk, site, registrations);
        started = true;
    });
    return started;
}

} // namespace quorvane::shell
