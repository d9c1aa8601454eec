/*
 * Furnishes the main window with its title, wallpaper and the menu bar of the user's profile.
 * addEntries turns the Menu tree into Qt menus, and each command, once triggered, is passed
 * through desk.soon to the overload of Chosen that fits its action. The site must already hold its
 * identity and user when furnishMainWindow runs.
 */
#include "shell/screens/main_window.h"

#include "catalogs/screens/code_table_viewer.h"
#include "forms/screen.h"
#include "shell/menus.h"

#include <QMenuBar>

namespace quorvane::shell {
namespace {

using namespace forms;

/// Does what a menu entry says.
struct Chosen {
    Desk& desk;
    site::Site& site;
    const Registry& screens;

    void operator()(const OpenScreen& entry) const { screens.open(desk, entry.name); }

    void operator()(const ShowTable& entry) const {
        catalogs::vertabla(desk, site,
                           {.cnombretabla = entry.table,
                            .ctitulotabla = entry.title,
                            .ctitulotabla2 = entry.question,
                            .ntamano = entry.question.isEmpty() ? 17 : 12});
    }

    void operator()(const Exit& entry) const {
        // A screen that works on tables is closed first, by its own way out.
        if (desk.top() && desk.top()->objectName() != "acerca")
            return;
        if (confirm(desk, entry.boxTitle, "Seguro de Salir de la\nAplicacion", Icon::Warning,
                    entry.yesByDefault ? Answer::Yes : Answer::No))
            desk.quit();
    }

    // Separators and submenus are dealt with in addEntries, but std::visit needs an overload for
    // every alternative.
    void operator()(const Separator&) const {}
    void operator()(const Menu&) const {}
};

// Bar is the menu bar at first and a QMenu in each recursive call.
template <class Bar>
void addEntries(Bar& bar, const Menu& menu, const Chosen& chosen) {
    for (const MenuEntry& entry : menu) {
        if (std::holds_alternative<Separator>(entry.action))
            bar.addSeparator();
        else if (const auto* submenu = std::get_if<Menu>(&entry.action))
            addEntries(*bar.addMenu(entry.prompt), *submenu, chosen);
        else
            QObject::connect(bar.addAction(entry.prompt), &QAction::triggered, &bar, [chosen, entry] {
                // Both lambdas copy the entry, because the Menu it comes from is a temporary that
                // ends with furnishMainWindow. Chosen copies only references, so desk, site and
                // screens must outlive the menus.
                chosen.desk.soon(chosen.desk, [chosen, entry] { std::visit(chosen, entry.action); });
            });
    }
}

} // namespace

void furnishMainWindow(Desk& desk, site::Site& site, const Registry& screens) {
    desk.setObjectName("frmprincipal");
    desk.setWindowTitle("Quorvane 2007 - VERSION 1.01      Disa: " + site.identity().glo_cnombredisa.trimmed() +
                        "         Fecha: " + text::formatDate(site.today()));
    desk.setWallpaper(wallpaperOf(site));
    addEntries(desk.menuBar(), menuOf(site.user().glo_cperfil), {desk, site, screens});
}

QPixmap wallpaperOf(const site::Site& site) {
    return {text::of(site.onlyRow(site::parametro), site::parametro.imagen)};
}

} // namespace quorvane::shell
