"""A births' search that finds nothing, met by a clerk who keys on at a steady pace without looking up: every key that
comes after it is held, each with a beep, until she has rested, so that none goes into the record that was current."""

import unittest
from datetime import date

from test_births import BIRTHS_MENU, SINGLE_KEYS, TWIN_KEYS, at_a_new_birth
from test_deaths_pace import PACES
from test_not_done_pace import TO_THE_SEARCH, HoldsWhatComesAfter, Miss
from workstation import wait_until


class BirthNotFound(HoldsWhatComesAfter):
    table = "nacidviv"
    # What the clerk meant for MUÑOZ's child: the message away, the record opened, the sex and the day of birth typed
    # over, saved and confirmed, and the notice put away; if they counted, they would change the grid's current record.
    modification = Miss("frmmodif_11", "no surname found", BIRTHS_MENU + "m", "\n{Down}{Down}\nmuñiz\n",
                        "\n{Alt+M}" "2" "28022020" "{Alt+G}{Alt+S}\n", "\n{Alt+S}")
    # A number mistyped where records are annulled: the clerk tries again, gives up the search, and annuls the record
    # that the list shows, saying yes to the question.
    annulment = Miss("frmelimina_04", "no number found", BIRTHS_MENU + "e", "{Alt+B}77\n", "\n{Alt+C}{Alt+E}{Alt+S}\n",
                     "{Alt+C}{Alt+S}")

    def setUp(self):
        super().setUp()
        self.office, self.clerk = at_a_new_birth(self)
        self.key_births(SINGLE_KEYS, TWIN_KEYS.replace(" Quiroga", " Rojas"))

    def key_births(self, *certificates):
        self.clerk.keys("".join(f"\n{keys}\n\n" for keys in certificates))
        count = len(self.rows()) + len(certificates)
        wait_until(lambda: len(self.rows()) == count, f"{count} births")
        self.clerk.keys("{Alt+S}")
        self.clerk.wait_for("frmprincipal")

    def change_munoz(self, pace):
        """Her child's day of birth, typed over with the sex before it."""
        before = self.rows()
        day = PACES.index(pace) + 1
        self.clerk.keys(TO_THE_SEARCH + "muñoz\n{Alt+M}" f"2{day:02}032021" "{Alt+G}{Alt+S}\n{Alt+S}")
        self.wait_for_rows(self.changed(before, "00000001", a2fechanac=date(2021, 3, day)), "the change")

    def annul(self, pace):
        """Tries again with the right number, and annuls it."""
        before = self.rows()
        number = PACES.index(pace) + 1
        self.clerk.keys(f"\n{number}\n" "{Alt+E}{Alt+S}\n{Alt+S}")
        self.wait_for_rows(self.changed(before, f"{number:08}", estado="A"), "the annulment")

    def test_a_search_that_finds_nothing_holds_what_was_meant_for_the_record_it_was_to_find(self):
        # Two mothers, MUÑOZ and ROJAS, the second of them the grid's current record after a search that finds nothing.
        self.held_then_corrected([(self.modification, self.change_munoz)])
        # A third birth, to annul at the last pace.
        self.clerk.keys(BIRTHS_MENU + "n")
        self.clerk.wait_for("frmingreso_32")
        self.key_births(TWIN_KEYS.replace(" Quiroga", " Paz"))
        self.held_then_corrected([(self.annulment, self.annul)])
        self.assertEqual([row["estado"] for row in self.rows()], ["A"] * 3)


if __name__ == "__main__":
    unittest.main()
