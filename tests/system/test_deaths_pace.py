"""Deaths keyed as a clerk keys them, steadily and heads-down, the program never paused: a refusal holds every key that
comes after it until the clerk has stopped, a doubt waits for an answer given after that rest, and where nothing is
refused, every key counts."""

import unittest
from datetime import date

from test_deaths import MOTHER, PLAIN_KEYS, PLAIN_ROW, death_keys, filled
from workstation import SystemTest, beeping, wait_until

# Milliseconds between keys: a fast clerk, a steady one and a slow one. None of them is ever ahead of the program.
PACES = (60, 150, 300)


def keys_of(*blocks):
    return "".join(PLAIN_KEYS[block] for block in blocks)


class AClerkOfDeaths(SystemTest):
    """A clerk of an office, ANA, whose beeps are counted, and the deaths that she stores."""

    maxDiff = None

    def setUp(self):
        super().setUp()
        self.first_day = date.today()
        self.office = self.installation("oficina", "--user", "ANA:6")
        self.clerk = self.log_in(self.office, "ANA")
        self.clerk.hear_bells()

    def rows(self):
        return self.office.rows("defunciones")

    def assert_stored(self, row, **cells):
        for stamp in ("fecregistr", "fecmodreg"):
            self.assertTrue(self.first_day <= row.pop(stamp) <= date.today())
        self.assertEqual(filled(row), filled(PLAIN_ROW | cells))


class DeathsAtAClerksPace(AClerkOfDeaths):

    def save(self, keys, count):
        """Types the keys at once, which end in the question whether to save, and confirms."""
        self.clerk.keys(keys + "\n\n")
        wait_until(lambda: len(self.rows()) == count, f"{count} deaths")
        self.assert_stored(self.rows()[-1], codregistr=f"{count:08}")

    def test_the_doubt_about_a_basic_cause_is_answered_only_after_a_rest(self):
        clerk = self.clerk
        # Up to the basic cause, at once; the rest of the causes block is keyed at the clerk's pace.
        head = "{Alt+N}" + keys_of("office", "identity", "deceased", "residence", "occurrence")
        lead = PLAIN_KEYS["causes"].removesuffix("I219\n\n")
        # The Enter that would answer " Codigo 'I469' No puede ser Causa Basica\nEsta Seguro?" unread, and then the
        # certifier's block and the save.
        after = "\n\n\n" + PLAIN_KEYS["certifier"] + "\n\n"
        corrected = "I219\n\n" + PLAIN_KEYS["certifier"]

        clerk.keys("{Alt+I}n" + head + lead + "I469")
        clerk.wait_for_bells(1)
        clerk.wait_for("mensaje")
        clerk.rest()
        doubt = clerk.screenshot(self.folder / "doubt.png")
        self.save("{Alt+N}" + corrected, 1)
        for count, pace in enumerate(PACES, 2):
            with self.subTest(pace=pace):
                clerk.keys(head)
                heard = clerk.bells()
                clerk.keys(lead + "I469" + after, delay=pace)
                clerk.rest()
                self.assertEqual(clerk.bells() - heard, 1 + beeping(after))
                self.assertEqual(clerk.screenshot(self.folder / f"doubt-{pace}.png"), doubt)
                self.assertEqual(len(self.rows()), count - 1)
                # Now read, the doubt is answered No, and the basic cause typed over.
                self.save("{Alt+N}" + corrected, count)

    def test_a_refusal_in_the_middle_of_a_certificate_holds_the_boxes_after_it(self):
        clerk = self.clerk
        # The deceased's age refused: the keys that followed it used to run on into his residence.
        after = PLAIN_KEYS["deceased"].removeprefix("1" "70\n") + PLAIN_KEYS["residence"]
        rest_of_it = PLAIN_KEYS["deceased"].removeprefix("1") + keys_of("residence", "occurrence", "causes",
                                                                          "certifier")
        clerk.keys("{Alt+I}n")
        for count, pace in enumerate(PACES, 1):
            with self.subTest(pace=pace):
                clerk.keys("{Alt+N}" + PLAIN_KEYS["office"])
                heard = clerk.bells()
                clerk.keys(PLAIN_KEYS["identity"] + "1" "121" + after, delay=pace)
                clerk.rest()
                # Each key that came after the refusal beeped as it was dropped; one that reached a box would not have.
                self.assertEqual(clerk.bells() - heard, 1 + beeping(after))
                self.assertEqual(len(self.rows()), count - 1)
                # The age typed over, and the rest of the certificate after it, as the clerk goes on.
                self.save(rest_of_it, count)

    def test_a_refusal_in_a_change_holds_the_boxes_after_it_and_the_save(self):
        clerk = self.clerk
        clerk.keys("{Alt+I}n")
        self.save(death_keys(), 1)
        clerk.keys("{Alt+S}")
        for pace in PACES:
            with self.subTest(pace=pace):
                clerk.keys("{Alt+I}m")
                clerk.wait_for("frmmodifdef_05")
                clerk.keys("\n{Down}{Down}\nquispe\n{Alt+M}")
                before = self.rows()
                # The day of registration refused; then the month, the year, the surname, and the save confirmed.
                after = "062024" "quispe{Alt+G}" "\n\n"
                heard = clerk.bells()
                clerk.keys("\n" * 5 + f"l-7\n{pace}\n" "32" + after, delay=pace)
                clerk.rest()
                self.assertEqual(clerk.bells() - heard, 1 + beeping(after))
                self.assertEqual(clerk.screen(), "frmmodifdef_05")
                self.assertEqual(self.rows(), before)

                clerk.keys("15062024" "quispe{Alt+G}" "\n\n")
                wait_until(lambda: self.rows()[0]["rg16acta"] == str(pace), "the change")
                self.assert_stored(self.rows()[0], codregistr="00000001", rg15libro="L-7", rg16acta=str(pace),
                                   rg17fecha=date(2024, 6, 15))
                clerk.keys("{Alt+S}")

    def test_a_certificate_with_nothing_refused_is_stored_exactly_at_any_pace(self):
        keys, cells = MOTHER
        self.clerk.keys("{Alt+I}n")
        for count, pace in enumerate((0, 20, 60, 150), 1):
            with self.subTest(pace=pace):
                self.clerk.keys(death_keys(**keys) + "\n\n", delay=pace)
                wait_until(lambda: len(self.rows()) == count, f"{count} deaths")
                self.assert_stored(self.rows()[-1], codregistr=f"{count:08}", **cells)
        self.assertEqual(self.clerk.bells(), 0)


if __name__ == "__main__":
    unittest.main()
