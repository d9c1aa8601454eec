"""Births keyed as a clerk keys them, steadily and heads-down: a refusal holds every key that comes after it until the
clerk has stopped, even while the program, stopped for a while, reads them late; and where nothing is refused, every
key counts."""

import unittest

from test_births import SINGLE, SINGLE_KEYS, at_a_new_birth
from workstation import SystemTest, beeping, wait_until

# Milliseconds between keys: a fast clerk, a steady one and a slow one. None of them is ever ahead of the program.
PACES = (60, 150, 300)


class BirthsAtAClerksPace(SystemTest):
    maxDiff = None

    def keyed(self, office):
        return [{column: row[column] for column in SINGLE} for row in office.rows("nacidviv")]

    def test_a_certificate_keyed_twice_stops_at_its_number_until_the_clerk_has_rested(self):
        office, clerk = at_a_new_birth(self)
        clerk.keys(f"\n{SINGLE_KEYS}\n\n")
        wait_until(lambda: len(office.rows("nacidviv")) == 1)

        # The number refused with nothing after it is the picture that every stream must leave. Esc puts the notice
        # away, and a second Esc takes the cursor to "Cancelar", where no box blinks.
        clerk.keys("\n" "010000123")
        clerk.wait_for_bells(1)
        clerk.rest()
        clerk.keys("{Esc}{Esc}")
        alone = clerk.screenshot(self.folder / "alone.png")
        clerk.keys("\n\n" "\n")

        # The sex, the date and the place of birth: what the same certificate used to shift box by box.
        after = SINGLE_KEYS[len("010000123"):SINGLE_KEYS.index("3200")]
        keyed = [SINGLE]
        for number, pace in enumerate(PACES, 124):
            with self.subTest(pace=pace):
                heard = clerk.bells()
                clerk.keys("010000123" + after, delay=pace)
                clerk.rest()
                # Each key that came after the refusal beeped as it was dropped; one that reached a box would not have.
                self.assertEqual(clerk.bells() - heard, 1 + beeping(after))
                clerk.keys("{Esc}{Esc}")
                self.assertEqual(clerk.screenshot(self.folder / f"{pace}.png"), alone)
                self.assertEqual(self.keyed(office), keyed)

                # Not cancelled after all: back in the form, the clerk types the number over and goes on.
                number = f"010000{number}"
                clerk.keys("\n{Alt+N}{Up}" + number + SINGLE_KEYS[len(number):] + "\n\n" "\n")
                keyed.append(SINGLE | dict(numformat=number))
                wait_until(lambda: len(office.rows("nacidviv")) == len(keyed))
                self.assertEqual(self.keyed(office), keyed)

    def test_keys_read_late_after_a_refusal_are_held_by_when_they_were_typed(self):
        office, clerk = at_a_new_birth(self)
        # The district of birth is refused, with nothing after it; Esc puts the notice away, and a second Esc takes
        # the cursor to "Cancelar", where no box blinks.
        place = SINGLE_KEYS.index("010101")
        refused = SINGLE_KEYS[:place] + "0101" "77"
        clerk.keys("\n" + refused)
        clerk.wait_for_bells(1)
        clerk.rest()
        clerk.keys("{Esc}{Esc}")
        alone = clerk.screenshot(self.folder / "alone.png")
        clerk.keys("\n\n" "\n")

        # Keyed again at 150 ms, on past the refusal; just after its beep the program stops for a second and a half,
        # and then reads at once what came meanwhile, while the keys come on. None of them may reach the district box.
        after = SINGLE_KEYS[place + 6:][:24]
        heard = clerk.bells()
        with clerk.typing(refused + after, delay=150) as typist:
            clerk.wait_for_bells(heard + 1)
            clerk.stall(1.5)
            self.assertIsNone(typist.poll(), "the keys had all come before the program went on")
        clerk.rest()
        self.assertEqual(clerk.bells() - heard, 1 + beeping(after))
        clerk.keys("{Esc}{Esc}")
        self.assertEqual(clerk.screenshot(self.folder / "stalled.png"), alone)
        self.assertEqual(self.keyed(office), [])

        # Back in the form, at the sex, the clerk goes down to the district, types it over and goes on.
        clerk.keys("\n{Alt+N}" + "\n" * 6 + "01" + SINGLE_KEYS[place + 6:] + "\n\n")
        wait_until(lambda: len(office.rows("nacidviv")) == 1)
        self.assertEqual(self.keyed(office), [SINGLE])
        self.assertEqual(clerk.bells() - heard, 1 + beeping(after))

    def test_a_certificate_with_nothing_refused_is_stored_exactly_at_any_pace(self):
        office, clerk = at_a_new_birth(self)
        keyed = []
        for number, pace in enumerate((0, 20, 60, 150), 123):
            with self.subTest(pace=pace):
                number = f"010000{number}"
                clerk.keys("\n" + number + SINGLE_KEYS[len(number):] + "\n\n", delay=pace)
                keyed.append(SINGLE | dict(numformat=number))
                wait_until(lambda: len(office.rows("nacidviv")) == len(keyed))
                self.assertEqual(self.keyed(office), keyed)
        self.assertEqual(clerk.bells(), 0)


if __name__ == "__main__":
    unittest.main()
