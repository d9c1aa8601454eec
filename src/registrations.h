#pragma once

#include "births/screens/registration.h"
#include "catalogs/screens/registration.h"
#include "deaths/screens/registration.h"
#include "exchange/screens/registration.h"
#include "reports/screens/registration.h"
#include "shell/screens/registration.h"
#include "shell/screens/sistema.h"

namespace quorvane {

/// Every folder that has screens for the menus to open.
inline std::vector<shell::Registration> registrations() {
    return {
        shell::registerScreens,  catalogs::registerScreens, births::registerScreens,
        deaths::registerScreens, exchange::registerScreens, reports::registerScreens,
    };
}

} // namespace quorvane
