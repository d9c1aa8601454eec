/*
 * Walks the whole menu of a user profile by keyboard, logged in through the real login screen, and
 * checks that each entry brings up the screen its definition names with no text clipped. The
 * expected routes are derived from the same menu definition that the program is given, so a
 * renamed screen needs no change here. The routes are worked out first, then typed one after
 * another in a single session, which requires each screen to be closed before the next route
 * starts.
 */
#include "registrations.h"
#include "shell/menus.h"
#include "support/clerk.h"
#include "support/invented_records.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::tests {
namespace {

struct Route {
    QString keys;
    QString screen;
};

/// The keys that choose each entry of a pull-down which `opening` unfolds, and the screen that must come of it.
void addRoutes(const shell::Menu& menu, QString opening, std::vector<Route>& routes) {
    for (const shell::MenuEntry& entry : menu) {
        // The string grows by one {Down} per entry passed, so the third entry under {Alt+I} gets
        // "{Alt+I}{Down}{Down}\n", and a submenu there starts from "{Alt+I}{Down}{Down}{Right}".
        if (const auto* submenu = std::get_if<shell::Menu>(&entry.action))
            addRoutes(*submenu, opening + "{Right}", routes);
        else if (const auto* screen = std::get_if<shell::OpenScreen>(&entry.action))
            routes.push_back({opening + "\n", screen->name});
        else if (std::holds_alternative<shell::ShowTable>(entry.action))
            routes.push_back({opening + "\n", "frmcontablas"});
        // The highlight skips separators, so they cost no key. An entry whose action gives no
        // route still costs one, or every later route would land one entry short.
        if (!std::holds_alternative<shell::Separator>(entry.action))
            opening += "{Down}";
    }
}

std::vector<Route> routesOf(const QString& profile) {
    std::vector<Route> routes;
    for (const shell::MenuEntry& title : shell::menuOf(profile)) {
        // Takes the first letter of the prompt wherever the & stands: "&Ingreso" gives {Alt+I}. A
        // title whose access key is a later letter would get the wrong shortcut.
        const QString shortcut = "{Alt+" + QString(title.prompt).remove('&').left(1) + "}";
        if (const auto* menu = std::get_if<shell::Menu>(&title.action))
            addRoutes(*menu, shortcut, routes);
        else if (const auto* screen = std::get_if<shell::OpenScreen>(&title.action))
            routes.push_back({shortcut, screen->name});
    }
    return routes;
}

/// Its code, and how many of its entries open a screen.
using Profile = std::pair<int, std::size_t>;

class Menus : public testing::TestWithParam<Profile> {};

TEST_P(Menus, EveryEntryOpensItsScreenAndEachFitsASmallDisplay) {
    const auto [profile, entries] = GetParam();
    TestSite office;
    // Must precede the login, which is when the profile decides the menu.
    office.change(site::usuario, 1, {{site::usuario.codperfil, profile}});
    addInventedRecords(office, site::births, 20);
    addInventedRecords(office, site::deaths, 20);
    Clerk clerk;
    clerk.start([&] { shell::sistema(clerk.desk, office.directory(), registrations()); });
    ASSERT_EQ(clerk.screen(), "clave");
    EXPECT_EQ(clerk.clipped(), QStringList()) << "clave";
    clerk.keys("admin\nsecreto\n");

    const auto routes = routesOf(QString::number(profile));
    // The loop below sees only the routes found, so an entry lost from the menu would go unnoticed
    // without this count.
    EXPECT_EQ(routes.size(), entries);
    for (const auto& [keys, screen] : routes) {
        clerk.keys(keys);
        // A screen with nothing to work on may begin by saying so.
        clerk.dismiss();
        // Stops at a wrong screen, since the keys of later routes assume that the menu is in
        // front.
        ASSERT_EQ(clerk.screen(), screen) << keys.toStdString();
        EXPECT_EQ(clerk.clipped(), QStringList()) << screen.toStdString();
        // To look at every screen, at any QT_SCALE_FACTOR: QUORVANE_SCREENSHOTS=folder build/tests/whole_tests
        if (const QString folder = qEnvironmentVariable("QUORVANE_SCREENSHOTS"); !folder.isEmpty())
            clerk.screenshot(QString("%1/%2-%3.png").arg(folder).arg(profile).arg(screen));
        clerk.start([&] { clerk.desk.top()->close(); });
    }
}

// The second number counts routes, table entries included, so adding or removing a menu entry
// means changing it here.
INSTANTIATE_TEST_SUITE_P(Profiles, Menus,
                         testing::Values(Profile{1, 32}, Profile{2, 14}, Profile{5, 37}, Profile{6, 22},
                                         Profile{7, 71}));

} // namespace
} // namespace quorvane::tests
