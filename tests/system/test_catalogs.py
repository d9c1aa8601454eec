"""The catalog viewers of the five menus, and the search windows, in the real program."""

import unittest

from test_births import BIRTHS_MENU, SINGLE
from test_deaths import PLAIN_KEYS, death_keys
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
    """Each search window is first left with Esc from a row of its list, which must bring nothing back: the cursor
    would move on after a pick, and the keys that follow go astray. Then it picks."""

    def test_the_death_windows_give_their_rows_while_another_workstation_keys_and_selects_too(self):
        office = self.installation("oficina", "--user", "ANA:6")
        certificate = death_keys(
            office="\n" "{F2}\n{Down}{Esc}{F2}peña\n\n" "{F2}\n{Down}{Esc}{F2}\n{Down}\n" "\n",
            deceased="1" "70\n" "1" "\n\n" "1" "{F2}\n{Down}{Esc}{F2}médico\n\n",
            residence="00" "{F2}\n{Down}{Esc}{F2}españa\n\n" "\n\n" "\n\n\n",
            occurrence="010101" "{F2}\n{Esc}" "\n\n" "14062024" "\n\n" "1" "2" "{F2}\n{Down}{Esc}{F2}clinica\n\n" "\n",
            causes="\n\n" "trauma\n" "{F2}\n{Down}{Esc}{F2}{Shift+Tab}{Shift+Tab}{Up}s069\n\n" "s" "1d\n"
                   "{F4}{F3}{Esc}{F3}{Down}\n\n" + "\n" * 16 + "5" "1")
        selecting, rest = certificate.split("{F3}", 1)
        clerk = self.log_in(office, "ANA")
        clerk.keys("{Alt+I}n" + selecting)
        clerk.wait_for("cbext")

        # The selection keeps its work to itself, so a second workstation keys and selects meanwhile.
        other = self.log_in(office, "ANA")
        other.keys("{Alt+I}n" + death_keys(identity="otro\n\n\n\n\n",
                                           causes=PLAIN_KEYS["causes"].replace("I219\n\n", "I219\n\n{F4}", 1)) + "\n\n")
        wait_until(lambda: office.rows("defunciones"), "the other death")
        clerk.keys("{F3}" + rest + "\n\n")

        rows = wait_until(lambda: (rows := office.rows("defunciones")) and len(rows) == 2 and rows, "both deaths")
        chosen = dict(rg13dist="03", rg14codloc="0101030002", da35codocu="201", rh43prov="04", rh44dist="07",
                      lf54codloc="", lf57codest="0100000003", cd63ciea="S069", cd63caubas="V010")
        self.assertEqual({column: rows[1][column] for column in chosen}, chosen)
        self.assertEqual((rows[0]["id22apepat"], rows[0]["cd63caubas"]), ("OTRO", "I219"))
        self.assertEqual([path.name for path in office.path.iterdir() if path.name.lower().startswith("tempo")], [])

        # The record-number search gives nothing on "Cancelar", and then the record asked for.
        clerk.keys("{Alt+S}{Alt+I}e" "{Alt+B}2{Alt+C}" "{Alt+B}2\n{Alt+E}{Alt+S}\n")
        wait_until(lambda: office.rows("defunciones")[1]["estado"] == "A", "the annulment")
        self.assertEqual(office.rows("defunciones")[0]["estado"], "N")

    def test_the_birth_windows_give_their_rows(self):
        office = self.installation("oficina")
        certificate = (
            "010000123" "2" "5\n3\n2021" "{F2}\n{Down}{Esc}{F2}altavega\n\n" "{F2}\n{Down}{Esc}{F2}\n{Down}\n" "3200"
            "1" "2" "1" "3" "39"
            "Muñoz\nPérez\nMaría José\n" "28" "1" "7" "{F2}\n{Down}{Esc}{F2}brisales\n\n"
            "00" "{F2}\n{Down}{Esc}{F2}españa\n\n"
            "{F2}{Down}{Esc}{F2}{Down}\n" "1" "3\n1\n2\n\n"
            # The birth took place in a hospital, so the facility search offers no clinic.
            "Luna\nPaz\nEva\n" "{F2}\n{Down}{Esc}{F2}clinica\n\n" "{F2}hospital regional de alta\n\n\n"
            "{F2}\n{Down}{Esc}{F2}peña\n\n" "Soto\nMuñoz\nInés\n" "10032021" "12\n345\n" "2")
        clerk = self.log_in(office)
        clerk.keys(BIRTHS_MENU + "n" + f"\n{certificate}\n\n" + "{Alt+S}")
        [row] = wait_until(lambda: office.rows("nacidviv"), "the birth")
        expected = SINGLE | dict(a15lnmdep="00", a15lnmprov="04", a15lnmdist="07")
        self.assertEqual({column: row[column] for column in expected}, expected)

        clerk.keys(BIRTHS_MENU + "e" "{Alt+B}1{Alt+C}" "{Alt+B}1\n{Alt+E}{Alt+S}\n")
        wait_until(lambda: office.rows("nacidviv")[0]["estado"] == "A", "the annulment")


if __name__ == "__main__":
    unittest.main()
