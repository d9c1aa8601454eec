"""The death tabulations, from the master menu to the preview and the spreadsheet."""

import subprocess
import unittest

import xlrd

from workstation import BIN, SystemTest, wait_until

BY_REGISTRATION = "{Alt+G}{Down}{Right}{Down}{Down}\n"


class Tabulations(SystemTest):
    def test_two_workstations_tabulate_at_once_and_the_export_equals_a_count_of_the_register(self):
        office = self.installation()
        subprocess.run([BIN / "quorvane-bench", "fill", office.path, "500"], check=True)
        first, second = self.log_in(office), self.log_in(office)

        # One keeps the 6/67 list in its preview while the other exports the chapters of department 02.
        first.keys(BY_REGISTRATION)
        first.wait_for("_frmrepvarios2")
        first.keys("\n\n\n\n{Tab}\n")
        first.wait_for("vistaprevia")
        second.keys(BY_REGISTRATION)
        second.wait_for("_frmrepvarios2")
        second.keys("0101200031122099{Left}{Left}{Left}\n{Down}{Down}\n{Down}\n\n")
        file = office.path / "Re_PorCapitEdadSexo_1_1_2000_Al_31_12_2099.XLS"
        wait_until(file.exists, "the spreadsheet")

        names, *rows = xlrd.open_workbook(file).sheet_by_index(0).get_rows()
        column = [cell.value for cell in names].index("E_MAS65AM")
        expected = [death for death in office.rows("defunciones")
                    if (death["rg11dpto"], death["da31sexo"], death["da32tiem"]) == ("02", "2", "1")
                    and death["da32edad"] >= 60 and not death["cd63caubas"].startswith("U")]
        self.assertTrue(expected)
        self.assertEqual(sum(row[column].value for row in rows), len(expected))
        self.assertEqual([row["capi_cod"] for row in office.rows("Lista667")], [f"{n:02}" for n in range(1, 22)])

        first.keys("{Esc}{Tab}\n")
        first.wait_for("frmprincipal")


if __name__ == "__main__":
    unittest.main()
