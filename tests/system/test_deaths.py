import unittest
from datetime import date

from workstation import SystemTest, wait_until

# A certificate is keyed block by block. Each run of keys ends in the first box of the next block.
PLAIN_KEYS = {
    "office": "\n010101\n\n",
    "identity": "quispe\n\nana\n\n\n",
    "deceased": "1" "70\n" "1" "\n\n\n",
    "residence": "010101\n\n\n\n\n",
    "occurrence": "010101\n\n" "14062024" "\n\n" "\n" "\n",
    "causes": "\n\n" "infarto\nI219\n\n" + "\n" * 15 + "I219" "\n\n",
    "certifier": "\n" * 7,
}

# What those keys store; every column that is not named is empty.
PLAIN_ROW = dict(
    coddisa="01", codred="00", codmicred="00", ptodigi="01", estado="N", usuario="ANA",
    rg11dpto="01", rg12prov="01", rg13dist="01", id22apepat="QUISPE", id21nombre="ANA",
    da31sexo="1", da32edad=70, da32tiem="1", da33conyu="9", da34codniv="99", da35sino="9",
    rh42dpto="01", rh43prov="01", rh44dist="01", lf51dpto="01", lf52prov="01", lf53dist="01",
    lf56fecha=date(2024, 6, 14), lf56hora=":", lf57codsit="9",
    cd63cieade="infarto", cd63ciea="I219", cd63ina="Ignorado", cd63caubas="I219")

MAN = dict(
    office="010000123" "010103" "0101030001" "\n",
    identity="muñoz\npérez\njosé maría\n\n" "1" "ab-12\n",
    deceased="1" "83\n" "1" "5" "3\n" "1" "601\n",
    residence="020101" "0201010001" "\n" "jr. unión\n12-b\nlas peñas\n",
    occurrence="010101" "0101010002" "av. sol 9\n" "29022024" "8\n05" "1" "2" "{F2}hospital regional\n\n\n",
    causes="1" "2" "neumonía\nj189s" "3d\n" "\n\n\n" "cáncer\nC61\ns" "2\n" "\n\n\n"
           "diabetes\nE149\n" "i\n" "gota\nM109\n" "18m\n" "C61\n" "\n" "2",
    certifier="1" "inés paz\n" "12345678" "4321\n" "calle 1\n" "médica\n" "altavega\n",
), dict(
    numserie="010000123", rg13dist="03", rg14codloc="0101030001", rg14desloc="PEÑA DORADA",
    id22apepat="MUÑOZ", id23apemat="PÉREZ", id21nombre="JOSÉ MARÍA", id25tipdoc="1", id25numdoc="ab-12",
    da32edad=83, da33conyu="5", da34codniv="3", da35sino="1", da35codocu="601",
    rh42dpto="02", rh45codloc="0201010001", rh45desloc="PUERTO CALMO",
    rh47calle="JR. UNIÓN", rh47lote="12-B", rh47urb="LAS PEÑAS",
    lf54codloc="0101010002", lf54desloc="VISTA ALEGRE", lf55direcc="AV. SOL 9", lf56fecha=date(2024, 2, 29),
    lf56hora="8 :05", lf57codsit="1", lf57inst="2", lf57nomest="HOSPITAL REGIONAL DE ALTAVEGA", lf57codest="0100000001",
    cd61cocer="1", cd62codec="2", cd63cieade="neumonía", cd63ciea="J189", cd63ina="3 Días",
    cd63ciebde="cáncer", cd63cieb="C61", cd63inb="2 Años", cd63cieede="diabetes", cd63ciee="E149", cd63ine="Ignorado",
    cd63ciefde="gota", cd63cief="M109", cd63inf="18 Meses", cd63caubas="C61", cd65codaut="2",
    dp71med="1", dp72nombre="INÉS PAZ", dp73dni="12345678", dp74cmp="4321", dp75direcc="CALLE 1", dp76profes="MÉDICA",
    dp77distri="ALTAVEGA")

MOTHER = dict(
    identity="quispe\n\nana\nde ríos\n\n",
    deceased="2" "28\n" "1" "2" "\n" "2",
    causes="\n\n" "hemorragia\nO721\n" "2h\n" + "\n" * 15 + "O721" "\n\n",
    certifier="\n" * 7 + "2" "39",
), dict(
    id24apecas="DE RÍOS", da31sexo="2", da32edad=28, da33conyu="2", da35sino="2",
    cd63cieade="hemorragia", cd63ciea="O721", cd63ina="2 Horas", cd63caubas="O721", mm81duran="2", mm83edges=39)

INFANT = dict(
    deceased="1" "6\n" "4",
    causes="\n\n" "distrés\nP220\n" "30x\n" + "\n" * 15 + "P220" "\n\n",
), dict(
    da32edad=6, da32tiem="4", da33conyu="", da35codocu="999",
    cd63cieade="distrés", cd63ciea="P220", cd63ina="30 Minutos", cd63caubas="P220")

RESIDENT_ABROAD = dict(
    residence="00" "04" "07" "gran vía\n\n\n",
), dict(rh42dpto="00", rh43prov="04", rh44dist="07", rh47calle="GRAN VÍA")

INJURY = dict(
    causes="\n\n" "trauma\nS069\n" "1d\n" "{F4}w19\n" + "\n" * 15 + "\n" "5" "1",
), dict(cd63cieade="trauma", cd63ciea="S069", cd63ina="1 Día", cd63caubas="W19", cd64codvio="5", cd65codaut="1")

# The columns in the order that every site shares, each with its type and width; a free text ("C") may be as wide as
# the site likes.
LAYOUT = """
    coddisa:C2 codred:C2 codmicred:C2 ptodigi:C2 estado:C1 numserie:C9
    rg11dpto:C2 rg12prov:C2 rg13dist:C2 rg14codloc:C10 rg14desloc:C rg15libro:C rg16acta:C12 rg17fecha:D
    id21nombre:C id22apepat:C id23apemat:C id24apecas:C id25tipdoc:C1 id25numdoc:C20
    lf51dpto:C2 lf52prov:C2 lf53dist:C2 lf54codloc:C10 lf54desloc:C lf55direcc:C lf56fecha:D lf56hora:C5
    lf57codsit:C1 lf57inst:C1 lf57nomest:C lf57codest:C10
    da31sexo:C1 da32edad:N3 da32tiem:C1 da33conyu:C1 da34codniv:C2 da35codocu:C6 da35sino:C1
    rh42dpto:C2 rh43prov:C2 rh44dist:C2 rh45codloc:C10 rh45desloc:C rh47calle:C rh47lote:C rh47urb:C
    cd61cocer:C1 cd62codec:C1 cd63ciea:C4 cd63cieb:C4 cd63ciec:C4 cd63cied:C4 cd63ina:C cd63inb:C cd63inc:C cd63ind:C
    cd63ciee:C4 cd63cief:C4 cd63ine:C cd63inf:C cd63cieade:C cd63ciebde:C cd63ciecde:C cd63ciedde:C cd63cieede:C
    cd63ciefde:C cd63caubas:C4 cd64codvio:C1 cd65codaut:C1
    dp71med:C1 dp72nombre:C dp73dni:C8 dp74cmp:C6 dp75direcc:C dp76profes:C dp77distri:C
    mm81duran:C1 mm82cpren:C1 mm83edges:N2 fecregistr:D fecmodreg:D usuario:C codregistr:C8 numenvio:N4
    ctrlnobas:N1 ctrltriv:N1 ctrledad:N1 ctrlsexo:N1 ctrlmodif:L
""".split()

# The last entry of the master profile's deaths menu.
QUALITY_CONTROL = "{Alt+I}{Down}{Right}{Up}\n"


def death_keys(**blocks):
    """From "Nuevo" to the question whether to save."""
    return "{Alt+N}" + "".join((PLAIN_KEYS | blocks).values())


def filled(row):
    return {column: value for column, value in row.items() if value}


class Deaths(SystemTest):
    def setUp(self):
        super().setUp()
        self.first_day = date.today()
        self.office = self.installation("oficina", "--user", "ANA:6")

    def deaths(self, count):
        return wait_until(lambda: len(rows := self.office.rows("defunciones")) >= count and rows, f"{count} deaths")

    def assert_stored(self, row, **cells):
        for stamp in ("fecregistr", "fecmodreg"):
            self.assertTrue(self.first_day <= row.pop(stamp) <= date.today())
        self.assertEqual(filled(row), filled(PLAIN_ROW | cells))

    def test_certificates_keyed_far_ahead_of_the_screen_are_stored_column_for_column(self):
        certificates = [MAN, MOTHER, INFANT, RESIDENT_ABROAD, INJURY]
        clerk = self.log_in(self.office, "ANA")
        clerk.keys("{Alt+I}n" + "".join(death_keys(**keys) + "\n\n" for keys, _ in certificates))
        for number, (row, (_, cells)) in enumerate(zip(self.deaths(len(certificates)), certificates, strict=True), 1):
            with self.subTest(number=number):
                self.assert_stored(row, codregistr=f"{number:08}", **cells)

        # Packages carry whole rows, which the receiving site copies column by column in position.
        fields = self.assert_layout(self.office, "defunciones", LAYOUT)
        self.assertTrue(all(fields["cd63in" + line].length >= len("1234 Semanas") for line in "abcdef"))

    def test_two_programs_that_save_side_by_side_get_different_numbers(self):
        clerks = {name: self.log_in(self.office, "ANA") for name in ("UNO", "DOS")}
        for clerk in clerks.values():
            clerk.keys("{Alt+I}n")
        for turn in range(1, 4):
            for name, clerk in clerks.items():
                clerk.keys(death_keys(identity=f"{name}\n\n\n\n\n"))
            for clerk in clerks.values():
                clerk.keys("\n\n")
            rows = self.deaths(2 * turn)
        self.assertEqual(sorted(row["codregistr"] for row in rows), [f"{number:08}" for number in range(1, 7)])
        self.assertEqual(sorted(row["id22apepat"] for row in rows), ["DOS"] * 3 + ["UNO"] * 3)

    def test_a_record_is_found_changed_looked_at_corrected_and_annulled_by_one_clerk_at_a_time(self):
        clerk, other = self.log_in(self.office, "ANA"), self.log_in(self.office, "ANA")
        supervisor = self.log_in(self.office)
        clerk.hear_bells()
        # The doubt about the basic cause drops the answer typed ahead of it, and waits for one typed after it.
        doubtful, answer = death_keys(causes=PLAIN_KEYS["causes"].removesuffix("I219\n\n") + "I469\n\n\n").split("I469")
        clerk.keys_while_busy("{Alt+I}n" + doubtful + "I469" + answer)
        clerk.wait_for_bells(1)
        clerk.wait_for("mensaje")
        clerk.screenshot(self.folder / "doubt.png")
        self.assertEqual(clerk.screen(), "mensaje")
        clerk.rest()
        clerk.keys(answer + "\n\n" + death_keys(identity="otro\n\n\n\n\n") + "\n\n{Alt+S}")
        clerk.keys("{Alt+I}m")
        clerk.wait_for("frmmodifdef_05")
        self.assertEqual(clerk.bells(), 1)
        clerk.keys("\n{Down}{Down}\nquispe\n{Alt+M}" + "\n" * 5 + "l-7\n42\n15062024" "quispé{Alt+G}")
        clerk.wait_for("mensaje")

        # While the first clerk has it open, the others are refused the change, the annulment and the correction.
        # Each refusal beeps and holds the keys until the clerk has read it.
        other.hear_bells()
        other.keys("{Alt+I}m{Down}{Alt+M}")
        other.wait_for_bells(1)
        other.rest()
        other.keys("\n{Alt+S}{Alt+I}e{Down}{Alt+E}{Alt+S}")
        other.wait_for_bells(2)
        other.rest()
        other.keys("\n{Alt+S}{Alt+I}c")
        other.wait_for("frmconsuldef_02")
        supervisor.hear_bells()
        supervisor.keys(QUALITY_CONTROL)
        supervisor.wait_for_bells(1)
        supervisor.rest()
        supervisor.keys("\n{Alt+M}i219\n\n")
        supervisor.wait_for_bells(2)
        supervisor.rest()
        supervisor.keys("\n{Esc}{Alt+S}")
        supervisor.wait_for("frmprincipal")
        self.assert_stored(self.deaths(2)[0], codregistr="00000001", cd63caubas="I469")

        changed = dict(codregistr="00000001", id22apepat="QUISPÉ", rg15libro="L-7", rg16acta="42",
                       rg17fecha=date(2024, 6, 15), cd63caubas="I469")
        clerk.keys("\n\n{Alt+S}")
        clerk.wait_for("frmprincipal")
        other.keys("{Down}{Alt+V}123{PgDown}abc{Alt+R}{Alt+S}{Alt+I}e")
        other.wait_for("frmeliminadef_01")
        self.assert_stored(self.deaths(2)[0], **changed)

        changed.update(ctrlnobas=1)
        supervisor.keys(QUALITY_CONTROL)
        supervisor.wait_for("frmcontrolcal6")
        self.assert_stored(self.deaths(2)[0], **changed)

        changed.update(cd63caubas="I219", ctrlmodif=True)
        supervisor.keys("{Shift+Tab}{Up}{Up}{Up}\n{Alt+M}i219\n\n{Alt+S}")
        supervisor.wait_for("frmprincipal")
        self.assert_stored(self.deaths(2)[0], **changed)

        other.keys("{Alt+B}1\n{Alt+E}{Alt+S}\n{Alt+S}")
        other.wait_for("frmprincipal")
        annulled, untouched = self.deaths(2)
        self.assert_stored(annulled, estado="A", **changed)
        self.assertEqual(untouched["estado"], "N")


if __name__ == "__main__":
    unittest.main()
