"""A message that says that what the clerk asked for was not done, met by a clerk who keys on at a steady pace while
the whole machine, display server and all, freezes just after the beep: the keys typed meanwhile come in one burst
when it goes on, and are held like every other until the clerk has truly rested, so that no account is made and no
record changed of them. A rest counts only from when the display server had shown the message: one taken while the
machine stood still before it was shown is no rest, and one taken once it is on the screen ends the hold at once."""

import dataclasses
import time
import unittest

from test_not_done_accounts_pace import Accounts
from test_not_done_pace import Deaths, HoldsWhatComesAfter
from workstation import beeping

# Milliseconds between keys, and seconds that the machine stands still a tenth of a second after the beep.
PACES = (60, 150)
FREEZES = (1.5, 3)


class HeldThroughAFreeze(HoldsWhatComesAfter):
    def assert_held_through_freezes(self, miss):
        alone = self.refused_alone(miss)
        clerk = self.clerk
        for pace in PACES:
            for seconds in FREEZES:
                with self.subTest(screen=miss.screen, case=miss.case, pace=pace, freeze=seconds):
                    before = self.rows()
                    clerk.keys(miss.opening)
                    clerk.wait_for(miss.screen)
                    heard = clerk.bells()
                    with clerk.typing(miss.search + miss.onward, delay=pace) as typist:
                        clerk.wait_for_bells(heard + 1)
                        time.sleep(0.1)
                        self.assertIsNone(typist.poll(), "the keys had all come before the machine froze")
                        clerk.freeze(seconds)
                    clerk.rest()
                    self.assertEqual(clerk.bells() - heard, 1 + beeping(miss.onward))
                    self.assertEqual(clerk.screen(), "mensaje")
                    self.assertEqual(clerk.screenshot(self.folder / f"{miss.screen}-{pace}-{seconds}.png"), alone)
                    self.assertEqual(self.rows(), before)
                    clerk.keys(miss.leave)
                    clerk.wait_for("frmprincipal")


class AccountNotMadeThroughAFreeze(HeldThroughAFreeze, Accounts):
    def test_the_next_account_keyed_on_through_a_freeze_is_held(self):
        # The clerk who does not look up keys on into the next account, saves it and leaves.
        self.assert_held_through_freezes(dataclasses.replace(self.taken, onward=self.next_account + "{Alt+S}"))
        self.assertNotIn("pepe", [row["nombre"].lower() for row in self.rows()])


class DeathNotFoundThroughAFreeze(HeldThroughAFreeze, Deaths):
    def test_what_was_meant_for_the_record_not_found_is_held_through_a_freeze(self):
        self.assert_held_through_freezes(self.modification)


# How long the machine stands still, and how long before it goes on the clerk, who stopped at the message, keys on:
# one key comes in the freeze, and the rest at her pace after it.
FROZEN_FOR, KEYED_BEFORE_ON = 1.5, 0.05


@dataclasses.dataclass(frozen=True)
class Pause:
    case: str
    frozen: bool  # whether the machine stands still for FROZEN_FOR, or only the clerk
    rested: bool  # whether the clerk keys on just before it goes on, or through it without looking up


class RestedOnceShown(Deaths):
    """Once the message is on the screen, a second of stillness is a true rest, however the machine stood meanwhile:
    the clerk who has seen it keys on at once. One who keys on through it without looking up is held."""

    PAUSES = (
        Pause("frozen, keyed on through it", frozen=True, rested=False),
        Pause("frozen, rested through it", frozen=True, rested=True),
        Pause("rested", frozen=False, rested=True),
    )

    def test_a_rest_once_the_message_is_on_the_screen_ends_the_hold(self):
        miss = self.modification
        alone = self.refused_alone(miss)
        clerk = self.clerk
        for pause in self.PAUSES:
            # Having seen the message and rested, she keys what she means: the message away, and out.
            keyed = miss.leave if pause.rested else miss.onward
            with self.subTest(case=pause.case):
                before = self.rows()
                clerk.keys(miss.opening)
                clerk.wait_for(miss.screen)
                heard = clerk.bells()
                clerk.keys(miss.search, delay=150)
                clerk.wait_for_bells(heard + 1)
                clerk.wait_for("mensaje")
                # The typist is ready before the machine freezes.
                frozen = time.monotonic() + 0.5
                first = frozen + FROZEN_FOR - KEYED_BEFORE_ON if pause.rested else frozen - 0.2
                with clerk.typing(keyed, delay=150, at=first):
                    time.sleep(frozen - time.monotonic())
                    if pause.frozen:
                        clerk.freeze(FROZEN_FOR)
                clerk.rest()
                if pause.rested:
                    clerk.wait_for("frmprincipal")
                    self.assertEqual(clerk.bells() - heard, 1)
                else:
                    self.assertEqual(clerk.bells() - heard, 1 + beeping(keyed))
                    self.assertEqual(clerk.screen(), "mensaje")
                    self.assertEqual(clerk.screenshot(self.folder / f"{pause.case}.png"), alone)
                    clerk.keys(miss.leave)
                    clerk.wait_for("frmprincipal")
                self.assertEqual(self.rows(), before)


class RestedBeforeShown(Deaths):
    """What the program sends for the refusal, its beep and its message, waits on its way to the display server, as
    when the machine freezes between the refusal and its paint, while the clerk rests and keys on at her pace: until
    the server has shown it, her rest is no rest, and every key is held."""

    # Seconds from the search to the freeze, if there is one, and until the server is given what the program sent.
    CASES = (("the machine frozen 0.1 s after the beep for 1.5 s, the clerk keying on just before it goes on", 0.1,
              0.1 + FROZEN_FOR),
             ("nothing shown for 1.3 s while the machine runs, the clerk keying on just before", None, 1.3))

    def log_in(self, office, user="ADMIN", **options):
        return super().log_in(office, user, relayed=True, **options)

    def test_keys_on_after_a_rest_before_the_message_was_shown_are_held(self):
        miss = self.modification
        alone = self.refused_alone(miss)
        clerk = self.clerk
        for case, frozen, unshown in self.CASES:
            with self.subTest(case=case):
                before = self.rows()
                clerk.keys(miss.opening)
                clerk.wait_for(miss.screen)
                heard = clerk.bells()
                clerk.keys(miss.search.removesuffix("\n"), delay=150)
                struck = time.monotonic() + 0.5  # when the search is struck; the typist is ready by then
                with clerk.typing(miss.onward, delay=150, at=struck + unshown - KEYED_BEFORE_ON):
                    clerk.relay.hold_from_the_next_beep()
                    time.sleep(struck - time.monotonic())
                    clerk.keys("\n")
                    self.assertTrue(clerk.relay.held.wait(5), "no beep")
                    if frozen is not None:
                        time.sleep(struck + frozen - time.monotonic())
                        clerk.freeze(unshown - frozen)
                    time.sleep(max(0.0, struck + unshown - time.monotonic()))
                    clerk.relay.release()
                clerk.rest()
                self.assertEqual(clerk.bells() - heard, 1 + beeping(miss.onward))
                self.assertEqual(clerk.screen(), "mensaje")
                self.assertEqual(clerk.screenshot(self.folder / f"unshown-{unshown}.png"), alone)
                self.assertEqual(self.rows(), before)
                clerk.keys(miss.leave)
                clerk.wait_for("frmprincipal")


if __name__ == "__main__":
    unittest.main()
