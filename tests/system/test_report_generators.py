"""A statistician's morning: from the menus to a spreadsheet and a printed page."""

import collections
import subprocess
import unittest

import xlrd

from workstation import BIN, SystemTest, wait_until

BIRTH_REPORTS = "{Alt+G}{Right}"
DEATH_REPORTS = "{Alt+G}{Down}{Right}"
EVERY_DATE = "01011990" "31122090"


def sheet(file):
    wait_until(file.exists, file.name)
    return [[cell.value for cell in row] for row in xlrd.open_workbook(file).sheet_by_index(0).get_rows()]


class ReportGenerators(SystemTest):
    def setUp(self):
        super().setUp()
        self.office = self.installation()
        filled = subprocess.run([BIN / "quorvane-bench", "fill", self.office.path, "400"], check=True,
                                capture_output=True, text=True)
        self.assertEqual(filled.stdout,
                         f"fill: added 400 births and 400 deaths to {self.office.path}/, which now holds 400 and 400\n")
        self.clerk = self.log_in(self.office)

    def test_deaths_by_sex_follow_an_edited_age_class_to_the_spreadsheet_and_the_page(self):
        self.clerk.keys(BIRTH_REPORTS + "r")
        self.clerk.wait_for("frmmantranged")
        self.clerk.keys("\n\n0\n110\n{Alt+S}")
        self.clerk.wait_for("frmprincipal")

        self.clerk.keys(DEATH_REPORTS + "g")
        self.clerk.wait_for("_generadorreportedef61")
        self.clerk.keys("\n\n" + EVERY_DATE + "{Alt+C}{Tab}\n{Alt+I}{End}{Alt+I}\n{Esc}")

        names, titles, _, men, women, *_ = sheet(self.office.path / "de_1_1.XLS")
        self.assertEqual((names[2], titles[2]), ("c1", "0 hasta 110  Años"))
        sexes = collections.Counter(death["da31sexo"] for death in self.office.rows("defunciones")
                                    if death["da32tiem"] != "9" and death["da32edad"] <= 110)
        self.assertEqual((int(men[2]), int(women[2])), (sexes["1"], sexes["2"]))

        page = subprocess.run(["pdftotext", "-layout", self.office.path / "de_1_1.pdf", "-"], check=True,
                              capture_output=True, encoding="utf-8").stdout
        self.assertRegex(page, rf"MUJER +{women[1]} +{sexes['2']} ")

    def test_births_per_month_reach_the_spreadsheet_and_the_work_table(self):
        self.clerk.keys(BIRTH_REPORTS + "{Up}\n")
        self.clerk.wait_for("frmrep667")
        births = self.office.rows("nacidviv")
        year = births[0]["a2fechanac"].year
        self.clerk.keys(f"{{Down}}\n{year}\n\n")

        _, *rows = sheet(self.office.path / f"Rep_X_Dist_segun_LugNaci_{year}.XLS")
        self.assertEqual(rows, [list(row.values()) for row in self.office.rows("tempdist")])
        self.assertEqual({(row[0], row[2], row[4], month): n for row in rows for month, n in enumerate(row[6:], 1) if n},
                         collections.Counter((birth["a3coddep"], birth["a3codprov"], birth["a3coddist"],
                                              birth["a2fechanac"].month)
                                             for birth in births if birth["a2fechanac"].year == year))


if __name__ == "__main__":
    unittest.main()
