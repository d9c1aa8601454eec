/*
 * Fills the registry of forms with the exchange screens, so that each can be found under its form
 * name. Nearly all come in pairs, one name for births and one for deaths, served by the same class
 * and told apart by the register passed in.
 */
#include "exchange/screens/registration.h"

#include "exchange/screens/backup_screen.h"
#include "exchange/screens/catalog_update_screen.h"
#include "exchange/screens/log_screen.h"
#include "exchange/screens/reception_screen.h"
#include "exchange/screens/reindex_screen.h"
#include "exchange/screens/resend_modified_screen.h"
#include "exchange/screens/resend_package_screen.h"
#include "exchange/screens/restore_screen.h"
#include "exchange/screens/send_screen.h"

namespace quorvane::exchange {
namespace {

template <class Kind>
void addTwins(forms::Registry& registry, site::Site& site, const QString& ofBirths, const QString& ofDeaths) {
    // The reference wrapper makes sure that what is handed on refers to the register itself. The
    // screens keep a reference to it, which must not end up bound to a passing copy.
    registry.add<Kind>(ofBirths, site, std::cref(site::births));
    registry.add<Kind>(ofDeaths, site, std::cref(site::deaths));
}

} // namespace

void registerScreens(forms::Registry& registry, site::Site& site) {
    addTwins<SendScreen>(registry, site, "frmenviozip", "frmenviozipdef");
    addTwins<ResendModifiedScreen>(registry, site, "frmenviomodifzip2", "frmenviomodifzip2def");
    addTwins<ResendPackageScreen>(registry, site, "frmreenviozip", "frmreenviozipdef");
    addTwins<SendLogScreen>(registry, site, "frmconsultaenvio2", "frmconsultaenvio2def");
    addTwins<ReceptionScreen>(registry, site, "frmrecepciondisa", "frmrecepciondisadef");
    addTwins<CatalogUpdateScreen>(registry, site, "frmacttabunzip", "frmacttabunzipdef");
    addTwins<BackupScreen>(registry, site, "frmbackupzip", "frmbackupzipdef");
    addTwins<RestoreScreen>(registry, site, "frmrestoreunzip", "frmrestoreunzipdef");
    addTwins<ReindexScreen>(registry, site, "frmreindex", "frmreindexdef");
    // Has a single name and gets no register, so it stays outside the pairs.
    registry.add<ReceptionLogScreen>("frmconsultaenvio21", site);
}

} // namespace quorvane::exchange
