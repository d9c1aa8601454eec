"""A birth and a death, from the keyboard of a network's office to the figures of its DISA and into a backup."""

import os
import unittest

import xlrd

import test_births
import test_deaths
from workstation import SystemTest, wait_until

BIRTHS, DEATHS = "{Right}", "{Down}{Right}"


class Journey(SystemTest):
    maxDiff = None

    def test_two_certificates_travel_the_whole_way(self):
        # Whatever mask the office's login has, what the programs make is its owner's and its group's alone.
        self.addCleanup(os.umask, os.umask(0))
        network, disa = self.installation("red", network=1), self.installation("disa")

        clerk = self.log_in(network)
        clerk.keys("{Alt+I}" + BIRTHS + "n\n" + test_births.SINGLE_KEYS + "\n\n{Alt+S}")
        clerk.keys("{Alt+I}" + DEATHS + "n" + test_deaths.death_keys() + "\n\n{Alt+S}")
        # The surname was misread.
        clerk.keys("{Alt+I}" + DEATHS + "m{Down}{Alt+M}" + "\n" * 5 + "7\n42\n15062024" "quiñones{Alt+G}\n\n{Alt+S}")
        for register in (BIRTHS, DEATHS):
            clerk.keys("{Alt+F}" + register + "e{Alt+G}{Alt+A}\n{Alt+S}")
        wait_until(lambda: [row["estado"] for row in network.rows("defunciones")] == ["E"], "the send")
        [birth], [death] = network.rows("nacidviv"), network.rows("defunciones")
        self.assertEqual((birth["estado"], death["id22apepat"]), ("E", "QUIÑONES"))

        officer = self.log_in(disa)
        for register, prefix in ((BIRTHS, "SNAC"), (DEATHS, "SDEF")):
            [package] = network.path.glob(prefix + "*.[zZ][iI][pP]")
            officer.keys("{Alt+F}" + register + f"p\n{package}\n{{Tab}}\n\n{{Ctrl+F4}}")
        wait_until(lambda: disa.rows("logrecepdef"), "the reception")
        # They have yet to be passed on from here.
        self.assertEqual(disa.rows("nacidviv"), [birth | dict(estado="N")])
        self.assertEqual(disa.rows("defunciones"), [death | dict(estado="N")])

        # The chapters of the ICD-10 by age and sex, for the department where the death was registered.
        officer.keys("{Alt+G}" + DEATHS + "{Down}{Down}\n" "0101202431122024{Left}{Left}{Left}\n{Down}\n{Down}\n\n")
        [sheet] = wait_until(lambda: list(disa.path.glob("*.XLS")), "the spreadsheet")
        names, *rows = ([cell.value for cell in row] for row in xlrd.open_workbook(sheet).sheet_by_index(0).get_rows())
        counted = [row for row in (dict(zip(names, row)) for row in rows) if row["E_MAS65AH"]]
        self.assertEqual([(row["CAPI_COD"], row["E_MAS65AH"]) for row in counted], [("09", 1)])

        officer.keys("\n{Tab}{Tab}\n{Alt+U}r{Down}\n{Alt+I}{Alt+A}\n{Alt+S}{Alt+S}{Alt+S}")
        self.assertEqual(officer.wait_for_exit(), 0)
        [backup] = disa.path.glob("BKDEF*")
        rebuilt = self.installation("disa nueva")
        officer = self.log_in(rebuilt)
        officer.keys(f"{{Alt+U}}e{{Down}}\n\n{backup}\n{{Alt+I}}{{Alt+A}}{{Alt+S}}")
        wait_until(lambda: rebuilt.rows("defunciones"), "the restore")
        # The restore puts its last tables in place and clears its work folder before it says that it has finished.
        officer.wait_for("mensaje")
        officer.keys("\n")
        wait_until(lambda: officer.screen() != "mensaje", "the end of the restore")
        self.assertEqual(rebuilt.rows("defunciones"), disa.rows("defunciones"))

        made = [each for office in (network, disa, rebuilt) for each in [office.path, *office.path.rglob("*")]]
        self.assertGreater(len(made), 400)
        self.assertEqual({str(each): oct(each.lstat().st_mode & 0o7777) for each in made if
                          each.lstat().st_mode & 0o7777 != (0o770 if each.is_dir() else 0o660)}, {})


if __name__ == "__main__":
    unittest.main()
