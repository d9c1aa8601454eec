/*
 * Shows the site's identity, filled in once by the constructor and not refreshed afterwards. The
 * codes come from the site; the names of the network and micro-network are looked up in their
 * catalogs, and DisaDetails supplies the lower panel.
 */
#include "shell/screens/site_screen.h"

#include "catalogs/answers.h"
#include "forms/button.h"
#include "forms/panels.h"
#include "shell/screens/disa_details.h"

namespace quorvane::shell {

using namespace forms;
using site::kutamicr, site::kutarede;

SiteScreen::SiteScreen(Desk& desk, const site::Site& site)
    : Screen(desk, {.name = "confini2", .title = "SISTEMA DE Quorvane", .ownWindow = true}) {
    // Makes a box and fills it in one step, so that each can be created right where the layout
    // needs it.
    const auto shown = [this](const char* name, const QString& text, int width = 0) -> Item {
        auto& box = add<Display>(name, {.width = width});
        box.setText(text);
        return box;
    };
    // The names bind by position and must follow the order of the identity's members. The last is
    // bound only to complete the list: the network's name shown comes from the catalog.
    const auto& [disa, network, microNetwork, point, disaName, storedNetworkName] = site.identity();
    // Stays empty for the code "00", and value_or then shows that none is assigned.
    std::optional<QString> networkName;
    std::optional<QString> microNetworkName;
    if (network != "00")
        networkName = catalogs::lookUp(site.open(kutarede), kutarede.byCode, disa + network, kutarede.redtdscl);
    // The key joins the codes from the widest unit down: "15", "03" and "02" give "150302".
    if (microNetwork != "00")
        microNetworkName =
            catalogs::lookUp(site.open(kutamicr), kutamicr.byCode, disa + network + microNetwork, kutamicr.mretdscl);

    const DisaDetails details(*this);
    details.show(site, disa);
    setContent(column({
        heading("CONFIGURACION DEL CENTRO DE DIGITACION"),
        panel({}, form({
                      {{}, "Codigo"},
                      {"Nombre  Disa", shown("txtcoddisa", disa, 3), shown("txtnombredisa", disaName)},
                      {"Nombre Red", shown("txtcodred", network, 3),
                       shown("txtnombrered", networkName.value_or("NO TIENE ASIGNADO UNA RED"))},
                      {"Nombre MicroRed", shown("txtcodmicrored", microNetwork, 3),
                       shown("txtnombremicrored", microNetworkName.value_or("NO TIENE ASIGNADO UNA MICRORED"))},
                      {"Punto de digitacion", shown("txtpunto", point, 3)},
                  })),
        panel({}, details.layout()),
        buttons({add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }})}),
    }));
}

} // namespace quorvane::shell
