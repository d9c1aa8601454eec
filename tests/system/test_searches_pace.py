"""The search windows of a death certificate, keyed as a clerk keys them, steadily and heads-down, the program never
paused: one Backspace too many in a search box that has just been emptied beeps and holds every key after it, so the
search text that follows is not lost, its Enter takes no row, and no box of the certificate gets the keys meant for
the next ones. After a rest the clerk types the search again, and the row it finds is stored."""

import unittest

from test_deaths import PLAIN_KEYS
from test_deaths_pace import PACES, AClerkOfDeaths
from workstation import beeping, wait_until

# One certificate that passes through every search window that it has, in its order. Each line: the window; the keys
# that reach it from where the one before left the cursor, ending in F2; what the clerk types and then erases with one
# Backspace more than it has characters; the search typed instead; the keys of the certificate that follow at once,
# which a lost search would send on into later boxes; the rest of them, up to the next search; and what the certificate
# stores from the row found.
SEARCHES = (
    ("busubigeo", "{Alt+N}\n{F2}", "mo", "molino\n\n", "", "",
     dict(rg12prov="02", rg13dist="02")),
    ("frmbuscpoblado", "{F2}", "el", "el mi\n\n", "\nquispe\n", "\nana\n\n\n" "1" "70\n" "1" "\n\n" "1",
     dict(rg14codloc="0102020003", rg14desloc="EL MIRADOR")),
    ("frmbuscodocudef", "{F2}", "ca", "carp\n\n", "00", "",
     dict(da35sino="1", da35codocu="702")),
    ("frmbusqpais", "{F2}", "pe", "peru\n\n", "\n\n" "\n\n\n", "010101\n\n" "14062024" "\n\n" "1" "2",
     dict(rh42dpto="00", rh43prov="02", rh44dist="24", lf57codsit="1", lf57inst="2")),
    ("frmbusqesta", "{F2}", "ho", "hospital r\n\n", "\n" "\n\n", "infarto\n",
     dict(lf57nomest="HOSPITAL REGIONAL DE ALTAVEGA", lf57codest="0100000001")),
    # The case as it was found: line a became A00 (Cólera), and the keys after it ran on into later boxes.
    ("frmbuscie10", "{F2}", "infar", "infarto agudo\n\n", "\n" * 3,
     "\n" * 14 + "I21" "\n\n\n" + PLAIN_KEYS["certifier"],
     dict(cd63ciea="I21", cd63caubas="I21")),
)

FOUND = {name: value for *_, cells in SEARCHES for name, value in cells.items()}


def too_many_backspaces(typed):
    return typed + "{Backspace}" * (len(typed) + 1)


class SearchesAtAClerksPace(AClerkOfDeaths):
    def setUp(self):
        super().setUp()
        self.clerk.keys("{Alt+I}n")
        self.clerk.wait_for("frmdefingreso_25")

    def search_again(self, window):
        """After the rest, the clerk looks at the list and comes back to the box; the picture is taken on the list,
        where nothing blinks."""
        clerk = self.clerk
        self.assertEqual(clerk.screen(), window)
        clerk.keys("{Tab}")
        picture = clerk.screenshot(self.folder / f"{window}-{len(self.rows())}.png")
        clerk.keys("{Shift+Tab}")
        return picture

    def saved(self, count):
        self.clerk.keys("\n\n")
        wait_until(lambda: len(self.rows()) == count, f"{count} deaths")
        self.assert_stored(self.rows()[-1], **FOUND | dict(codregistr=f"{count:08}"))

    def test_one_backspace_too_many_in_each_search_window_is_refused_and_nothing_moves(self):
        clerk = self.clerk
        # The refusal with nothing typed after it is the picture that every stream must leave.
        alone = {}
        for window, lead, typed, meant, ahead, then, _ in SEARCHES:
            heard = clerk.bells()
            clerk.keys(lead)
            clerk.wait_for(window)
            clerk.keys(too_many_backspaces(typed))
            clerk.wait_for_bells(heard + 1)
            clerk.rest()
            self.assertEqual(clerk.bells() - heard, 1, window)
            alone[window] = self.search_again(window)
            clerk.keys(meant + ahead + then)
        self.saved(1)

        for count, pace in enumerate(PACES, 2):
            for window, lead, typed, meant, ahead, then, _ in SEARCHES:
                with self.subTest(pace=pace, window=window):
                    clerk.keys(lead)
                    clerk.wait_for(window)
                    heard = clerk.bells()
                    clerk.keys(too_many_backspaces(typed) + meant + ahead, delay=pace)
                    clerk.rest()
                    # Each key that came after the refusal beeped as it was dropped; one that reached a box would not
                    # have.
                    self.assertEqual(clerk.bells() - heard, 1 + beeping(meant + ahead))
                    self.assertEqual(self.search_again(window), alone[window])
                    self.assertEqual(len(self.rows()), count - 1)
                    clerk.keys(meant + ahead + then)
            self.saved(count)


if __name__ == "__main__":
    unittest.main()
