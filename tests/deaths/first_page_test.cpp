/*
 * Works through the first page of a new certificate: the wording of refusals, the boxes that an
 * answer fills, empties or skips, the searches, and the adding of a locality to its catalog. The
 * fixture has already begun a record, and goTo and type jump to a box past the check of the one
 * they leave, so a test need not fill in what comes before. A refusal is read with
 * clerk.validation and keeps the cursor in its box; a question or notice is read with
 * clerk.message or clerk.dismiss. After a refusal, clerk.rest comes before further keys.
 */
#include "deaths/death_screens.h"

#include <QRegularExpression>

namespace quorvane::deaths {
namespace {

class FirstPage : public DeathScreens {
protected:
    FirstPage() { begin(); }

    // Several blocks have boxes of the same names, so each name is given its block: replacing the
    // empty match at "^" turns "txtdpto" into "Cnt4ResHab/txtdpto".
    [[nodiscard]] QString placeOf(const QString& block) const {
        QStringList boxes{"txtdpto", "txtprov", "txtdist", "txtDsttdscl", "txtcodloca", "txtdeslocalidad"};
        return texts(boxes.replaceInStrings(QRegularExpression("^"), block + '/'));
    }

    // Reads the stored catalog and not the screen, and returns one name per row, so a code added
    // twice would show as two names.
    [[nodiscard]] QStringList centresNamed(const QString& code) const {
        QStringList names;
        site.open(site::kutacenp).scan([&](const table::RowView& row) {
            if (text::of(row, site::kutacenp.cpoccpo) == code)
                names << text::of(row, site::kutacenp.cpotdscl);
        });
        return names;
    }
};

TEST_F(FirstPage, EachBoxRefusesInItsOwnWordsAndKeepsTheCursor) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"Cnt1RegCivil/txtdpto", "\n", "Debe especificar un Codigo de Departamento"},
        {"Cnt1RegCivil/txtdpto", "99", "Codigo de Departamento invalido"},
        {"Cnt1RegCivil/txtprov", "\n", "Debe especificar un codigo de Provincia"},
        {"Cnt1RegCivil/txtdist", "77", " Codigo de Distrito Invalido\n No corresponde a Provincia"},
        {"txtcoddoc", "8", " Codigo de Tipo de Documento Invalido"},
        {"txtsexo", "4", "Tipo de Sexo Invalido\n(solo 1,2 o 3)"},
        {"Cnt3DatFalle/txtedad", "121", "El valor de La edad debe estar entre 0 Horas y 120 años"},
        {"txttiempo", "\n", " Debe especificar el periodo de la Edad"},
        {"Cnt4ResHab/txtdpto", "\n", "Debe especificar un codigo de Departamento\nEn caso de no haberlo ingrese '99'"},
        {"Cnt5LugFecFall/txtdpto", "00", "Codigo de Departamento No existe\nPresione F2 para Ubigeo"},
        {"Cnt5LugFecFall/txtprov", "\n", "Codigo de Provincia Invalido\nNo corresponde a Departamento"},
        {"txthora", "24", " Hora Invalida.\n De 00Hr a 23Hr"},
        {"TXTMIN", "60", " Minuto Invalido.\n De 01min a 59min"},
        {"txtinstitu", "\n", " Codigo de Institucion Invalido\n "},
        {"txtcodcerti", "{Tab}", " Codigo Invalido"},
        {"txtcodviole", "{Tab}", " Codigo Invalido"},
        {"txtcie10a", "\n", " Debe especificar un Codigo CIE10 "},
        {"Cnt5LugFecFall/txtcodloca", "7{Up}", "Codigo de Centro Poblado\nNo Existe"},
    };
    // Boxes that are full are checked at once, so "99" needs no Enter. Going back with {Up} is
    // checked too, as the last case shows.
    for (const auto& [box, keys, refusal] : cases) {
        clerk.rest();
        type(box, keys);
        EXPECT_EQ(clerk.validation(), refusal) << box.toStdString();
        // The cursor is reported by the bare name of its box, without the block in front.
        EXPECT_EQ(clerk.cursor(), box.section('/', -1));
    }
}

TEST_F(FirstPage, ThePointerLiftsACheckOnThisPageOnlyAndTypingRestoresIt) {
    goTo("txtsexo");
    clerk.hover("Cnt2ideFalle", QPoint(3, 3));
    // The 7 is refused although the pointer had moved, because typing puts the check back.
    clerk.keys("7");
    EXPECT_EQ(clerk.cursor(), "txtsexo");
    clerk.rest();
    // Another point than before, so the pointer moves once more; with no typing after it, Enter
    // may now leave the box with its wrong 7.
    clerk.hover("Cnt2ideFalle", QPoint(4, 4));
    clerk.keys("\n");
    EXPECT_EQ(clerk.cursor(), "txtedad");

    type("txtcoddecla", "7");
    clerk.rest();
    // The same gesture on a box of the other page lifts nothing, and the 7 keeps the cursor.
    clerk.hover("Cnt8MueMuje", QPoint(3, 3));
    clerk.keys("{Tab}");
    EXPECT_EQ(clerk.cursor(), "txtcoddecla");
}

TEST_F(FirstPage, AHelpListShowsItsWholeCatalogWhileTheCursorIsInItsBox) {
    goTo("txtcodnivel");
    auto& names = clerk.find<QLabel>("Cntayuda3/names");
    EXPECT_TRUE(names.isVisible());
    // Ten line breaks separate eleven entries, and the height must hold them all.
    EXPECT_EQ(names.text().count('\n'), 10);
    EXPECT_GE(names.height(), names.sizeHint().height());
    EXPECT_EQ(clerk.clipped(), QStringList());
    clerk.keys("3\n");
    EXPECT_FALSE(names.isVisible());
    EXPECT_EQ(texts({"txtcodnivel", "txtdesnivel"}), "3|PRIMARIA COMPLETA");
}

// The cases share one certificate, so each also proves that the answers of the one before are
// replaced. From 13 years the marital status is asked; at 12 the cursor skips it. Infants, and
// ages with unit 9, get 99, 9 and 999 and go straight to the residence. Twelve months exceed the
// 11 allowed, so the cursor stays on the unit.
TEST_F(FirstPage, TheAgeDecidesWhatElseIsAsked) {
    const std::tuple<QString, QString, QString> cases[] = {
        {"13\n1", "txtcodesconyu", "13||||"},
        {"12\n1", "txtcodnivel", "12||||"},
        {"0\n4", "txtdpto", "0||99|9|999"},
        {"40\n9", "txtdpto", "||99|9|999"},
        {"40\n1\n\n\n", "txtdpto", "40|9|99|9|"},
        {"40\n1"
         "5"
         "01"
         "1"
         "\n",
         "txtdpto", "40|5|01|1|999"},
        {"12\n2", "txttiempo", "12||99|9|999"},
    };
    for (const auto& [keys, cursor, answers] : cases) {
        type("Cnt3DatFalle/txtedad", keys);
        EXPECT_EQ(clerk.cursor(), cursor) << keys.toStdString();
        EXPECT_EQ(texts({"Cnt3DatFalle/txtedad", "txtcodesconyu", "txtcodnivel", "txttrabaja", "txtcodocupa"}),
                  answers);
    }
}

TEST_F(FirstPage, TheMaritalStatusIsErasedOnlyByAnotherAge) {
    type("txtsexo", keyed::man);
    // Passing through with the age still 70 keeps the status; changing it to 71 erases code and
    // description together.
    type("Cnt3DatFalle/txtedad", "\n\n");
    EXPECT_EQ(texts({"txtcodesconyu", "txtDesconyu"}), "2|CASADO(A)");
    type("Cnt3DatFalle/txtedad", "71\n\n");
    EXPECT_EQ(texts({"txtcodesconyu", "txtDesconyu"}), "|");

    type("Cnt3DatFalle/txtedad", "12");
    // At 12 years the cursor would skip this box, so the test goes there directly to reach its own
    // check.
    type("txtcodesconyu", "1");
    EXPECT_EQ(clerk.validation(),
              " Codigo de Estado Conyugal no corresponde\n con la edad (Debe ser Mayor que 12años)");
}

TEST_F(FirstPage, AnOccupationIsCheckedOrPicked) {
    type("txtsexo", "170\n1"
                    "2"
                    "05"
                    "1"
                    "123456");
    EXPECT_EQ(clerk.validation(), " Codigo de Ocupacion Invalido");
    clerk.rest();
    clerk.keys("{F2}agricultor\n\n");
    EXPECT_EQ(texts({"txtcodocupa", "txtdesocupa"}), "601|AGRICULTOR");
    EXPECT_EQ(clerk.cursor(), "txtdpto");
    EXPECT_EQ(clerk.validation(), "");
}

TEST_F(FirstPage, AResidenceMayBeUnknownAndThenTurnOutToBeAbroad) {
    // Six digits for department, province and district, then the ten of the locality. The 99 that
    // follows must replace them all and empty the locality.
    type("Cnt4ResHab/txtdpto", "0101010101010001");
    type("Cnt4ResHab/txtdpto", "99");
    EXPECT_EQ(placeOf("Cnt4ResHab"), "99|99|99|Ignorado||");
    EXPECT_EQ(clerk.cursor(), "txtcalle");

    // Read in pairs: 00 in the department means abroad, which turns the next box into the
    // continent, where 77 does not exist.
    clerk.keys("{Up}0077");
    EXPECT_EQ(clerk.validation(), "CONTINENTE NO EXISTE");
    clerk.rest();
    // Continent 04 is accepted this time, so the 77 is now refused as a country.
    clerk.keys("0477");
    EXPECT_EQ(clerk.validation(), "CODIGO PAIS NO EXISTE");
    clerk.rest();
    clerk.keys("99");
    EXPECT_EQ(clerk.cursor(), "txtcalle");

    clerk.keys("{Up}{Up}{F2}españa\n\n");
    EXPECT_EQ(placeOf("Cnt4ResHab"), "00|04|07|ESPAÑA||");
    EXPECT_EQ(texts({"Cnt4ResHab/txtDpttdscl", "Cnt4ResHab/Label3"}), "EXTRANJERO|Pais");

    // The next certificate's residence is asked for as the screen opened: no caption of abroad over empty boxes.
    clerk.keys("{Alt+C}");
    ASSERT_EQ(clerk.message(), "Seguro de Cancelar");
    clerk.keys("{Alt+S}");
    ASSERT_EQ(clerk.message(), "");
    clerk.keys("{Alt+N}");
    EXPECT_EQ(texts({"Cnt4ResHab/Label1", "Cnt4ResHab/Label2", "Cnt4ResHab/Label3", "Cnt4ResHab/txtdpto"}),
              "Departam.|Provincia|Distrito|");
}

TEST_F(FirstPage, EachBlockSearchesWithinItsOwnPlace) {
    type("Cnt1RegCivil/txtcodloca", "{F2}");
    EXPECT_EQ(clerk.dismiss(), "Los Campos de Ubigeo No estan completos");

    type("Cnt1RegCivil/txtprov", "{F1}peña dorada\n\n");
    EXPECT_EQ(clerk.cursor(), "txtcodloca");
    // Gives the block of occurrence a different place. The search in block 1 must still offer the
    // localities of 010103, its own district.
    type("Cnt5LugFecFall/txtdpto", "020101");
    type("Cnt1RegCivil/txtcodloca", "{F2}\n\n");
    EXPECT_EQ(placeOf("Cnt1RegCivil"), "01|01|03|PEÑA DORADA|0101030001|PEÑA DORADA");

    // A new province empties all that depended on the old one, and the department above it stays.
    type("Cnt1RegCivil/txtprov", "02");
    EXPECT_EQ(placeOf("Cnt1RegCivil"), "01|02||||");
}

TEST_F(FirstPage, ANewLocalityIsAddedToTheCatalogOnceItHasAName) {
    // A locality code is the six digits of its district and four of its own. First 0101 fails on
    // the prefix, then 010102 on the length, and 0101020777 passes both but is not in the catalog.
    type("Cnt4ResHab/txtdpto", "010102"
                               "0101\n");
    EXPECT_EQ(clerk.validation(),
              "Codigo de Centro Poblado no pertenece al Departamento\nespecificado.Debe iniciar con '010102'");
    clerk.rest();
    clerk.keys("010102\n");
    EXPECT_EQ(clerk.validation(), "Codigo de Centro Poblado Debe\ntener 10 digitos");
    clerk.rest();
    clerk.keys("0101020777");
    clerk.rest();
    // Declining keeps the cursor on the unknown code, and the next Enter makes the same offer
    // again.
    clerk.keys("{Alt+N}");
    EXPECT_EQ(clerk.cursor(), "txtcodloca");

    clerk.keys("\n");
    EXPECT_EQ(clerk.dismiss(), "Codigo de Localidad no Existe\nDesea Crearlo?");
    clerk.keys("la ñusta\n");
    EXPECT_EQ(clerk.dismiss(), "Se creará el Codigo:0101020777\nDescripcion:LA ÑUSTA Confirma?");
    EXPECT_EQ(clerk.dismiss(), "Registro Creado");
    EXPECT_EQ(clerk.cursor(), "txtcalle");
    const table::Table centres = site.open(site::kutacenp);
    // The new row is the last one, as records count from 1. Its cells run together: the whole
    // code, its district, its last four digits and the name.
    EXPECT_EQ(text::fromStored(centres.read(centres.size()).bytes()).trimmed(), "0101020777"
                                                                                "010102"
                                                                                "0777"
                                                                                "LA ÑUSTA");
}

TEST_F(FirstPage, APendingLocalityIsDroppedWithItsCodeAndNeverAddedTwice) {
    const auto centresAtFirst = site.open(site::kutacenp).size();
    // The offer to create it is answered once it is in view.
    const auto agree = [this] {
        type("Cnt1RegCivil/txtdpto", "010102"
                                     "0101020777");
        EXPECT_EQ(clerk.message(), "Codigo de Localidad no Existe\nDesea Crearlo?");
        clerk.rest();
        clerk.keys("\n");
    };
    // Four ways to abandon an agreed locality: going back from its name, shortening the code,
    // typing another code, and cancelling the certificate. A name typed afterwards must not bring
    // the offer to create it back.
    for (const QString drop : {"\n{Up}", "{Up}{Backspace}\n", "{Up}0101020001", "{Alt+C}\n{Alt+N}"}) {
        agree();
        clerk.keys(drop);
        type("Cnt1RegCivil/txtdeslocalidad", "otra\n");
        EXPECT_EQ(clerk.message(), "") << drop.toStdString();
    }
    EXPECT_EQ(site.open(site::kutacenp).size(), centresAtFirst);

    agree();
    clerk.keys("mia\n");
    // Puts the same code in the catalog between the typing of the name and its confirmation, as
    // another workstation might. The row already there wins: no second one is added and the box
    // takes its name.
    site.add(site::kutacenp, {{site::kutacenp.cpoccpo, "0101020777"}, {site::kutacenp.cpotdscl, "SUYA"}});
    clerk.keys("\n\n");
    EXPECT_EQ(centresNamed("0101020777"), QStringList{"SUYA"});
    EXPECT_EQ(clerk.text("Cnt1RegCivil/txtdeslocalidad"), "SUYA");
}

TEST_F(FirstPage, OnlySomeSitesHaveAnInstitutionAndAFacilityTypedOverLosesItsCode) {
    // Site 1 asks for an institution, here 4, before the facility. Adding to the end of the name
    // that was picked keeps its code.
    type("txtcodsit", "14{F2}clinica altavega\n\n{End} sur");
    EXPECT_EQ(texts({"txtinstitu", "lugardeatencion", "txtcodestab"}), "4|CLINICA ALTAVEGA SUR|0100000003");
    // The emptied site becomes 9, which has no institution, so the cursor goes on to the facility.
    // There "posta" replaces the name and its code goes.
    type("txtcodsit", "{Backspace}\nposta\n");
    EXPECT_EQ(texts({"txtcodsit", "txtinstitu", "txtnominstitu", "lugardeatencion", "txtcodestab"}), "9|||POSTA|");
    EXPECT_EQ(clerk.cursor(), "txtcodcerti");
    EXPECT_EQ(clerk.validation(), "");
}

TEST_F(FirstPage, ABoxTakesNoMoreThanItsColumnCanStore) {
    // The arrow is dropped without using up a place, and the first ten of the thirteen digits
    // remain.
    type("txtlote", "12→34567890123");
    EXPECT_EQ(clerk.text("txtlote"), "1234567890");
}

} // namespace
} // namespace quorvane::deaths
