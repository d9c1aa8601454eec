import unittest
from datetime import date

from workstation import SystemTest, wait_until

BIRTHS_MENU = "{Alt+I}{Right}"

# Each certificate as it is keyed, one line for each group of the form, and the answers that must come of it.
SINGLE_KEYS = ("010000123" "2" "5\n3\n2021" "010101" "0101010002\n" "3200"
               "1" "2" "1" "3" "39"
               "Muñoz\nPérez\nMaría José\n" "28" "1" "7" "010201" "020101" "2" "1" "3\n1\n2\n\n"
               "Luna\nPaz\nEva\n" "{F2}hospital regional de alta\n\n\n"
               "010103" "Soto\nMuñoz\nInés\n" "10032021" "12\n345\n" "2")
SINGLE = dict(
    numformat="010000123", a1sexo="2", a2fechanac=date(2021, 3, 5), a3coddep="01", a3codprov="01", a3coddist="01",
    a5codesta="0101010002", a5otrsito="VISTA ALEGRE", a4peso=3200,
    a5codtiest="01", a6codati="02", a7codtpar="01", a8codtcon="03", a9sdurac=39,
    a10apllptm="MUÑOZ", a10apllmtm="PÉREZ", a10nommadr="MARÍA JOSÉ", a11eddmdre=28, a12leeescr="1", a13codni="07",
    a14rhmdep="01", a14rhmprov="02", a14rhmdist="01", a15lnmdep="02", a15lnmprov="01", a15lnmdist="01",
    a16codoma="02", a17codecm="01", a18nhmav=3, a18nhmfa=1, a18nhmayn=2, a18totembz=6,
    a19patappa="LUNA", a19patapma="PAZ", a19patnomb="EVA",
    a19codest="0100000001", a19adirecc="HOSPITAL REGIONAL DE ALTAVEGA",
    xxcoddep="01", xxcodprov="01", xxcoddist="03", insappat="SOTO", insapmat="MUÑOZ", insnombr="INÉS",
    incfinscri=date(2021, 3, 10), incnlibro="12", insnacta="345", inccoddecl="2")

TWIN_KEYS = ("\n" "1" "29022020" "010199" "\n El Molino \n" "950\n"
             "6" "5" "2" "1" "33"
             " Quiroga\n\n\n" "99" "2" "\n" "010199" "010101" "8" "6" "3\n\n\n\n"
             "\n\n\n" "su casa\n"
             "010199" "\n\n\n" "1\n3\n2020" "\n\n" "\n")
TWIN = dict.fromkeys(SINGLE, "") | dict(
    a1sexo="1", a2fechanac=date(2020, 2, 29), a3coddep="01", a3codprov="01", a3coddist="99", a5otrsito="EL MOLINO",
    a4peso=950, a5codtiest="06", a6codati="05", a7codtpar="02", a8codtcon="01", a9sdurac=33,
    a10apllptm="QUIROGA", a11eddmdre=99, a12leeescr="2", a13codni="99",
    a14rhmdep="01", a14rhmprov="01", a14rhmdist="99", a15lnmdep="01", a15lnmprov="01", a15lnmdist="01",
    a16codoma="08", a17codecm="06", a18nhmav=3, a18nhmfa=0, a18nhmayn=0, a18totembz=2, a19adirecc="SU CASA",
    xxcoddep="01", xxcodprov="01", xxcoddist="99", incfinscri=date(2020, 3, 1))

# The form takes "00" for her birthplace alone: as her residence it is refused, and after the beep and a rest, typed over.
FOREIGN_REFUSED, FOREIGN_AFTER = SINGLE_KEYS.replace("010000123", "010000124").split("010201" "020101")
FOREIGN_REFUSED += "00"
FOREIGN_AFTER = "010201" "000407" + FOREIGN_AFTER
FOREIGN = SINGLE | dict(numformat="010000124", a15lnmdep="00", a15lnmprov="04", a15lnmdist="07")

# The columns in the order that every site shares, each with its type and width; a free text ("C") may be as wide as
# the site likes, so long as it holds what its box takes.
LAYOUT = """
    coddisa:C2 codred:C2 codmicred:C2 ptodigi:C2 estado:C1 numformat:C9
    a1sexo:C1 a2fechanac:D a3coddep:C2 a3codprov:C2 a3coddist:C2 a5codesta:C10 a5otrsito:C a4peso:N4
    a5codtiest:C2 a6codati:C2 a7codtpar:C2 a8codtcon:C2 a9sdurac:N2
    a10apllptm:C a10apllmtm:C a10nommadr:C a11eddmdre:N2 a12leeescr:C1 a13codni:C2
    a14rhmdep:C2 a14rhmprov:C2 a14rhmdist:C2 a15lnmdep:C2 a15lnmprov:C2 a15lnmdist:C2 a16codoma:C2 a17codecm:C2
    a18nhmav:N2 a18nhmfa:N2 a18totembz:N2 a18nhmayn:N2
    a19patappa:C a19patapma:C a19patnomb:C a19codest:C10 a19adirecc:C
    xxcoddep:C2 xxcodprov:C2 xxcoddist:C2 insappat:C insapmat:C insnombr:C incnlibro:C9 insnacta:C12 incfinscri:D
    inccoddecl:C1 fecregist:D fecmodreg:D usuario:C2 codregistr:C8 numlote:C6 numenvio:N4
""".split()


def at_a_new_birth(test):
    """An installation, and a clerk at its screen of a new birth, whose beeps are counted."""
    office = test.installation()
    clerk = test.log_in(office)
    clerk.hear_bells()
    clerk.keys(BIRTHS_MENU + "n")
    clerk.wait_for("frmingreso_32")
    return office, clerk


class Births(SystemTest):
    maxDiff = None

    def office_in_batches_of_two(self):
        catalogs = self.folder / "catalogos"
        catalogs.mkdir()
        (catalogs / "parametro.csv").write_text("tamlote,sumando\n2,7\n")
        return self.installation("oficina", "--catalogs", catalogs)

    def test_births_are_keyed_changed_queried_and_annulled(self):
        office = self.office_in_batches_of_two()
        began = date.today()

        def births():
            rows = office.rows("nacidviv")
            for row in rows:
                for stamp in ("fecregist", "fecmodreg"):
                    self.assertTrue(began <= row.pop(stamp) <= date.today())
            return rows

        own = dict(coddisa="01", codred="00", codmicred="00", ptodigi="01", estado="N", usuario="01", numenvio=0)
        expected = [own | SINGLE | dict(codregistr="00000001", numlote="000001"),
                    own | TWIN | dict(codregistr="00000002", numlote="000001"),
                    own | FOREIGN | dict(codregistr="00000003", numlote="000002")]

        clerk = self.log_in(office)
        clerk.hear_bells()
        # Enter presses "Nuevo"; after the last box, one confirms the save and one puts its message away.
        clerk.keys(BIRTHS_MENU + "n" + "".join(f"\n{keys}\n\n" for keys in (SINGLE_KEYS, TWIN_KEYS)) +
                   "\n" + FOREIGN_REFUSED)
        clerk.wait_for_bells(1)
        clerk.rest()
        clerk.keys(FOREIGN_AFTER + "\n\n")
        wait_until(lambda: len(office.rows("nacidviv")) == 3)
        self.assertEqual(births(), expected)
        self.assertEqual(clerk.bells(), 1)

        # The twin is found by the beginning of her mother's surname, and her sex and day of birth are corrected.
        clerk.keys("{Alt+S}" + BIRTHS_MENU + "m" "\n{Down}{Down}\nqui\n" "{Alt+M}228{Alt+G}{Alt+S}\n{Alt+S}")
        expected[1] |= dict(a1sexo="2", a2fechanac=date(2020, 2, 28))

        # Whatever is typed at the query changes nothing.
        clerk.keys(BIRTHS_MENU + "c" "\n{Down}\n1\n" "{Alt+V}1{PgDown}x{Alt+G}")
        clerk.wait_for("frmconsulta1")

        clerk.keys("{Alt+R}{Alt+S}" + BIRTHS_MENU + "e" "{Alt+B}1\n" "{Alt+E}{Alt+S}\n{Alt+S}")
        expected[0] |= dict(estado="A")
        wait_until(lambda: any(row["estado"] == "A" for row in office.rows("nacidviv")))
        clerk.wait_for("frmprincipal")
        self.assertEqual(births(), expected)
        [counter] = office.rows("correla")
        self.assertEqual((counter["corrregnum"], counter["numcorrlot"]), (4, 2))

        # Packages carry whole rows, which the receiving site copies column by column in position.
        fields = self.assert_layout(office, "nacidviv", LAYOUT)
        self.assertGreaterEqual(fields["insnombr"].length, 40)

    def test_what_is_typed_ahead_of_a_refusal_is_dropped_and_what_follows_it_counts(self):
        office, clerk = at_a_new_birth(self)

        # The same certificate twice: "Nº Ficha" refuses the number again, and all that follows it goes nowhere.
        clerk.keys_while_busy(f"\n{SINGLE_KEYS}\n\n" f"\n{SINGLE_KEYS}\n\n")
        self.assertEqual(clerk.wait_for_bells(1), 1)
        # The first Esc puts the message away, the second goes to "Cancelar", where no box blinks.
        clerk.rest()
        clerk.keys("{Esc}{Esc}")
        refused_ahead = clerk.screenshot(self.folder / "typed-ahead.png")
        # Cancelled, begun again, and refused with nothing typed ahead: the screen is the same.
        clerk.keys("\n\n" "\n" "010000123")
        clerk.wait_for_bells(2)
        clerk.rest()
        clerk.keys("{Esc}{Esc}")
        self.assertEqual(clerk.screenshot(self.folder / "alone.png"), refused_ahead)

        # Backspace past the emptied first surname of the inscribed stays in silence, and the rest of the certificate,
        # typed ahead of it, goes nowhere; typed again once the beep is heard and the clerk has stopped, it is saved.
        names = "Soto\nMuñoz\nInés\n"
        head, tail = SINGLE_KEYS.replace("010000123", "010000125").split(names)
        clerk.keys("\n\n" "\n")
        clerk.keys_while_busy(head + "Soto" + "{Backspace}" * 5 + names + tail + "\n\n")
        clerk.wait_for_bells(3)
        clerk.rest()
        clerk.keys(names + tail + "\n\n")
        wait_until(lambda: len(office.rows("nacidviv")) == 2)
        clerk.wait_for("frmingreso_32")
        self.assertEqual(clerk.bells(), 3)
        keyed = [{column: row[column] for column in SINGLE} for row in office.rows("nacidviv")]
        self.assertEqual(keyed, [SINGLE, SINGLE | dict(numformat="010000125")])

    def test_two_programs_that_save_side_by_side_share_out_numbers_and_batches(self):
        office = self.office_in_batches_of_two()
        clerks = {name: self.log_in(office) for name in ("UNO", "DOS")}
        for clerk in clerks.values():
            clerk.keys(BIRTHS_MENU + "n")
        for turn in range(1, 4):
            for name, clerk in clerks.items():
                clerk.keys("\n" + TWIN_KEYS.replace(" Quiroga", name))
            # Both are asked at once whether to save; each confirms and puts the record's number away.
            for clerk in clerks.values():
                clerk.keys("\n\n")
            wait_until(lambda: len(office.rows("nacidviv")) == 2 * turn)
        rows = office.rows("nacidviv")
        self.assertEqual(sorted((row["codregistr"], row["numlote"]) for row in rows),
                         [(f"{number:08}", f"{(number + 1) // 2:06}") for number in range(1, 7)])
        self.assertEqual(sorted(row["a10apllptm"] for row in rows), ["DOS"] * 3 + ["UNO"] * 3)
        [counter] = office.rows("correla")
        self.assertEqual((counter["corrregnum"], counter["numcorrlot"]), (7, 4))


if __name__ == "__main__":
    unittest.main()
