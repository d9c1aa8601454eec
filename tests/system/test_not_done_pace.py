"""A message that says that what the clerk asked for was not done, found or allowed, met by a clerk who keys on at a
steady pace without looking up, the program never paused: every key that comes after it is held, each with a beep,
until the clerk has rested, so that none of them goes into the record that was current instead, nor makes an account;
what the clerk keys once she has read it is stored exactly."""

import unittest
from dataclasses import dataclass
from datetime import date

from test_deaths import death_keys
from test_deaths_pace import PACES
from workstation import SystemTest, beeping, wait_until

# What a clerk keys on after a death's surname searched for: put the message away, open the record found, change its
# book, act and date and the surname, save, confirm and put the notice away.
CHANGE_ONWARD = "\n{Alt+M}" "\n\n\n\n\n" "l-7\n42\n15062024" "quispé{Alt+G}" "\n\n"

# From the message of a search that finds nothing back to that search's first box, as a clerk goes: the message away,
# then from the grid to the kinds of search, whose choice stays, and on to its box.
TO_THE_SEARCH = "\n" "\n\n"


@dataclass(frozen=True)
class Miss:
    """What the clerk asked for and was not done, and what she keys on after it, meant for what was to come."""

    screen: str  # the screen's name
    case: str  # what was not done
    opening: str  # from the main window to the screen
    search: str  # up to the key that searches
    onward: str  # typed on in the same stream
    leave: str  # from the message back to the main window, with nothing done


class HoldsWhatComesAfter(SystemTest):
    """A clerk at the main window, whose beeps are counted, and the table that each case must leave as it was."""

    maxDiff = None
    table = None

    def rows(self):
        return self.office.rows(self.table)

    def refused_alone(self, miss):
        """The picture of the message with nothing typed after it, which every stream must leave."""
        clerk = self.clerk
        clerk.keys(miss.opening)
        clerk.wait_for(miss.screen)
        heard = clerk.bells()
        clerk.keys(miss.search)
        clerk.wait_for_bells(heard + 1)
        clerk.wait_for("mensaje")
        clerk.rest()
        alone = clerk.screenshot(self.folder / f"{miss.screen}-alone.png")
        clerk.keys(miss.leave)
        clerk.wait_for("frmprincipal")
        return alone

    def assert_held(self, miss, pace, alone):
        """Streams the search and the keys after it at the pace, and leaves the clerk rested at the message."""
        clerk = self.clerk
        before = self.rows()
        clerk.keys(miss.opening)
        clerk.wait_for(miss.screen)
        heard = clerk.bells()
        clerk.keys(miss.search + miss.onward, delay=pace)
        clerk.rest()
        # Each key that came after the message beeped as it was dropped; one that reached a box or a button would not.
        self.assertEqual(clerk.bells() - heard, 1 + beeping(miss.onward))
        self.assertEqual(clerk.screen(), "mensaje")
        self.assertEqual(clerk.screenshot(self.folder / f"{miss.screen}-{pace}.png"), alone)
        self.assertEqual(self.rows(), before)
        return clerk.bells()

    def held_then_corrected(self, cases):
        """Each case at each pace: held, and then corrected by what `correct(pace)` keys and checks."""
        for miss, correct in cases:
            for pace in PACES:
                with self.subTest(screen=miss.screen, case=miss.case, pace=pace):
                    # Taken anew each time, for the list behind the message shows the last correction.
                    alone = self.refused_alone(miss)
                    heard = self.assert_held(miss, pace, alone)
                    correct(pace)
                    self.clerk.wait_for("frmprincipal")
                    # The correction was taken key for key: nothing of it was refused.
                    self.assertEqual(self.clerk.bells(), heard)

    def changed(self, before, number, **cells):
        """The rows as they were, but for the record of that number, changed today in those columns."""
        stamp = "fecmodreg"
        return [row | cells | {stamp: date.today()} if row["codregistr"] == number else row for row in before]

    def wait_for_rows(self, expected, what):
        try:
            wait_until(lambda: self.rows() == expected, what)
        finally:
            self.assertEqual(self.rows(), expected, what)


class Deaths(HoldsWhatComesAfter):
    """ANA at the main window, with two deaths keyed."""

    table = "defunciones"
    modification = Miss("frmmodifdef_05", "no surname found", "{Alt+I}m", "\n{Down}{Down}\nqusipe\n",
                        CHANGE_ONWARD, "\n{Alt+S}")
    # In the query the clerk meant to look at the record found, page through it, and go back to the menu.
    query = Miss("frmconsuldef_02", "no surname found", "{Alt+I}c", "\n{Down}{Down}\nqusipe\n",
                 "\n{Alt+V}{PgDown}{Alt+R}{Alt+S}", "\n{Alt+S}")

    def setUp(self):
        super().setUp()
        self.office = self.installation("oficina", "--user", "ANA:6")
        self.clerk = self.log_in(self.office, "ANA")
        self.clerk.keys("{Alt+I}n" + death_keys() + "\n\n" + death_keys(identity="rojas\n\nluz\n\n\n") + "\n\n{Alt+S}")
        wait_until(lambda: len(self.rows()) == 2, "two deaths")
        self.clerk.wait_for("frmprincipal")
        self.clerk.hear_bells()


class DeathNotFound(Deaths):
    def change_quispe(self, pace):
        """Found by her whole surname, as deaths are, which the change accents or unaccents in turn."""
        before = self.rows()
        day = PACES.index(pace) + 1
        surname = before[0]["id22apepat"]
        changed = {"QUISPE": "QUISPÉ", "QUISPÉ": "QUISPE"}[surname]
        self.clerk.keys(TO_THE_SEARCH + f"{surname.lower()}\n{{Alt+M}}" "\n\n\n\n\n" f"l-{pace}\n{pace}\n{day:02}062024"
                        f"{changed.lower()}{{Alt+G}}" "\n\n{Alt+S}")
        self.wait_for_rows(self.changed(before, "00000001", rg15libro=f"L-{pace}", rg16acta=str(pace),
                                        rg17fecha=date(2024, 6, day), id22apepat=changed), "the change")

    def view_quispe(self, pace):
        """The record found is the one that her number finds."""
        clerk = self.clerk
        clerk.keys(TO_THE_SEARCH + "quispé\n{Alt+V}")
        found = clerk.screenshot(self.folder / f"found-{pace}.png")
        clerk.keys("{Alt+R}{Alt+S}" + self.query.opening + "\n{Down}\n1\n{Alt+V}")
        self.assertEqual(clerk.screenshot(self.folder / f"numbered-{pace}.png"), found)
        clerk.keys("{Alt+R}{Alt+S}")

    def test_a_surname_that_finds_nothing_holds_what_was_meant_for_the_record_it_was_to_find(self):
        self.held_then_corrected([(self.modification, self.change_quispe), (self.query, self.view_quispe)])
        self.assertEqual([row["id22apepat"] for row in self.rows()], ["QUISPÉ", "ROJAS"])


if __name__ == "__main__":
    unittest.main()
