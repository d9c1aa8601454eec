"""The catalog viewers of the five menus, and the search windows, in the real program."""

import unittest

from test_deaths import death_keys
from workstation import SystemTest, wait_until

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


class SearchWindows(SystemTest):
    def test_keys_typed_ahead_reach_each_window_and_its_row_reaches_the_record(self):
        office = self.installation("oficina", "--user", "ANA:6")
        certificate = death_keys(
            office="\n" "{F2}peña\n\n" "{F2}\n{Down}\n" "\n",
            deceased="1" "70\n" "1" "\n\n" "1" "{F2}médico\n\n",
            residence="00" "{F2}españa\n\n" "\n\n" "\n\n\n",
            occurrence="010101" "{F2}\n{Esc}" "\n\n" "14062024" "\n\n" "1" "2" "{F2}clinica\n\n" "\n",
            causes="\n\n" "trauma\n" "{F2}{Shift+Tab}{Shift+Tab}{Up}s069\n\n" "s" "1d\n"
                   "{F4}{F3}{Down}\n\n" + "\n" * 16 + "5" "1")
        self.log_in(office, "ANA").keys("{Alt+I}n" + certificate + "\n\n")

        row = wait_until(lambda: office.rows("defunciones"), "the death")[0]
        chosen = dict(rg13dist="03", rg14codloc="0101030002", da35codocu="201", rh43prov="04", rh44dist="07",
                      lf54codloc="", lf57codest="0100000003", cd63ciea="S069", cd63caubas="V010")
        self.assertEqual({column: row[column] for column in chosen}, chosen)


if __name__ == "__main__":
    unittest.main()
