"""An account that the users' screen does not make, met by a clerk who keys the next one on at a steady pace: every key
of it is held, each with a beep, until she has rested, so that no account is made of them."""

import unittest

from test_not_done_pace import HoldsWhatComesAfter, Miss
from workstation import wait_until


class Accounts(HoldsWhatComesAfter):
    """ADMIN at the main window, with ANA's account made."""

    table = "usuario"
    # The next account, keyed on by a clerk who did not look up; each would be made if a key of it counted.
    next_account = "\n{Alt+N}pepe\n66\nclave\nclave{Alt+G}"
    taken = Miss("usuariosdisa", "name taken", "{Alt+U}d", "{Alt+N}ana\n44\nclave\nclave{Alt+G}",
                 next_account, "\n{Alt+C}{Alt+S}")
    differing = Miss("usuariosdisa", "passwords differ", "{Alt+U}d", "{Alt+N}beto\n55\nclave\nclavo\n", next_account,
                     "\n{Alt+C}{Alt+S}")

    def setUp(self):
        super().setUp()
        self.office = self.installation("oficina", "--user", "ANA:6")
        self.clerk = self.log_in(self.office)
        self.clerk.hear_bells()


class AccountNotMade(Accounts):
    def setUp(self):
        super().setUp()
        self.made = []

    def make(self, keys, name, document):
        before = self.rows()
        self.clerk.keys(keys + "{Alt+S}")
        wait_until(lambda: len(self.rows()) > len(before), f"the account {name}")
        self.assertEqual(self.rows()[:len(before)], before)
        [made] = self.rows()[len(before):]
        self.assertEqual((made["nombre"], made["documento"], made["codperfil"]), (name, document, "2"))
        self.made.append(name)

    def rename(self, pace):
        """The name typed over, and the rest of the account as it was keyed."""
        self.make(f"\nana paz {pace}{{Alt+G}}", f"ana paz {pace}", "44")

    def repeat(self, pace):
        """The repetition typed over, and the name too, which the last pace's account has taken."""
        self.make("\n{Shift+Tab}clave" + "{Shift+Tab}" * 3 + f"beto {pace}{{Alt+G}}", f"beto {pace}", "55")

    def test_an_account_refused_holds_the_next_account_keyed_on(self):
        self.held_then_corrected([(self.taken, self.rename), (self.differing, self.repeat)])
        for name in self.made:
            with self.subTest(account=name):
                clerk = self.workstation()
                clerk.start(self.office.path)
                clerk.log_in(name, "clave")
        self.assertNotIn("pepe", [row["nombre"].lower() for row in self.rows()])


if __name__ == "__main__":
    unittest.main()
