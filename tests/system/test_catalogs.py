"""The "Consulta de Tablas" menus of the five profiles, in the real program."""

import unittest

from workstation import SystemTest

BIRTHS = ["frmmantsitocu", "frmmantattpa", "frmmanttippar", "frmmantconpar", "frmmantnivel", "frmmantocupa",
          "frmmantesconyu", "frmrangos"]
MASTER_BIRTHS = ["frmmantattpa", "frmmanttippar", "frmmantconpar", "frmmantocupa", "frmrangos", "frmmantsitocu",
                 "frmmantesconyu", "frmmantnivel", "frmconsubigeo"]
DEATHS = ["frmconstabocupacion", *["frmcontablas"] * 13, "frmconsubigeo", "frmconcie10"]


class CatalogMenus(SystemTest):
    def view_each(self, clerk, menu, viewers):
        for position, viewer in enumerate(viewers):
            clerk.keys(menu + "{Down}" * position + "\n")
            clerk.wait_for(viewer)
            clerk.keys("{Alt+S}")
            clerk.wait_for("frmprincipal")

    def test_every_entry_of_every_menu_opens_its_viewer(self):
        menus = {"1": BIRTHS, "2": BIRTHS, "5": DEATHS, "6": DEATHS}
        accounts = [word for profile in menus for word in ("--user", f"PERFIL{profile}:{profile}")]
        office = self.installation("oficina", *accounts)

        master = self.log_in(office)
        self.view_each(master, "{Alt+C}{Right}", MASTER_BIRTHS)
        self.view_each(master, "{Alt+C}{Down}{Right}", DEATHS)

        # A viewer left open at one workstation keeps no other from the same table.
        master.keys("{Alt+C}{Down}{Right}{Down}\n")
        master.wait_for("frmcontablas")

        for profile, viewers in menus.items():
            with self.subTest(profile=profile):
                self.view_each(self.log_in(office, f"PERFIL{profile}"), "{Alt+C}", viewers)


if __name__ == "__main__":
    unittest.main()
