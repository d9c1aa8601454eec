/*
 * Drives the search windows by keyboard and mouse and checks what each hands back to its caller. A
 * test opens a window by name, types into it, and reads the outcome in the string chosen: empty
 * while the window has not returned, "nothing" when it was left without a choice, otherwise the
 * codes joined by slashes. After a refused key or a failed search the program holds the keyboard,
 * so the tests must let the clerk rest before typing on. Other tests cover missing files, deleted
 * rows and the limits on which rows are offered.
 */
#include "catalogs/screens/searches.h"
#include "listed.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::catalogs {
namespace {

using testing::HasSubstr;
using tests::listed;

// A word of its own, because an empty string already means that the window has not handed anything
// back.
const QString nothing = "nothing";

// The clerk is declared after the site, the facility type and the result, so it is destroyed
// first, while what a running window refers to still exists.
class SearchWindows : public testing::Test {
protected:
    /// Opens the window of that name; what it hands back will be in `chosen`.
    void open(const QString& name) {
        // Cleared so that the outcome of an earlier window cannot pass for that of this one.
        chosen.clear();
        // The name is copied into the lambda, since the window may still be running after this
        // function has returned.
        clerk.start([this, name] { chosen = run(name); });
    }

    void fillCentres() {
        using site::kutacenp;
        // The place of each centre is cut from its code, two digits at a time: "0101020001" gives
        // department 01, province 01, district 02. The four rows thus lie in two districts of one
        // province, in a second province and in a second department.
        std::vector<tests::Cells> rows;
        for (const auto& [code, name] : {std::pair<QString, QString>{"0101010001", "LA PEÑA"},
                                         {"0101020001", "Laurél"},
                                         {"0102010001", "LAGUNA"},
                                         {"0201010001", "PENALTA"}}) {
            rows.push_back({{kutacenp.cpoccpo, code},
                            {kutacenp.cpocdpto, code.mid(0, 2)},
                            {kutacenp.cpocprov, code.mid(2, 2)},
                            {kutacenp.cpocdist, code.mid(4, 2)},
                            {kutacenp.cpotdscl, name}});
        }
        site.replaceRows(kutacenp, rows);
    }

    tests::TestSite site;
    // Read when frmbusqesta opens, so a test must set it before calling open.
    FacilityType facilityType;
    QString chosen;
    tests::Clerk clerk;

private:
    // Takes pointers to members and joins those members in the order given, so the expected
    // strings depend on the order of the arguments in run.
    template <class Chosen, class... Members>
    static QString joined(const std::optional<Chosen>& found, Members... members) {
        return found ? QStringList{(*found).*members...}.join('/') : nothing;
    }

    QString run(const QString& name) {
        forms::Desk& desk = clerk.desk;
        if (name == "busubigeo")
            return joined(busubigeo(desk, site), &ChosenDistrict::cCodDep, &ChosenDistrict::ccodPro,
                          &ChosenDistrict::ccoddis);
        if (name == "frmbuscpoblado")
            return joined(frmbuscpoblado(desk, site, {"01", "01", "01", "NORTE", "CENTRO", "SUR"}),
                          &ChosenCentre::cCodCpoblado, &ChosenCentre::cDesCpoblado);
        if (name == "frmbusqpais")
            return joined(frmbusqpais(desk, site), &ChosenCountry::cCodCont, &ChosenCountry::cCodPais);
        if (name == "frmbusqesta")
            return joined(frmbusqesta(desk, site, facilityType), &ChosenFacility::cCodEstab,
                          &ChosenFacility::cDesEstab);
        if (name == "frmbuscie10")
            return joined(frmbuscie10(desk, site), &ChosenCause::cCodCie10, &ChosenCause::cDesCie10);
        if (name == "frmbuscodocudef")
            return frmbuscodocudef(desk, site).value_or(nothing);
        if (name == "frmbusocupa")
            return frmbusocupa(desk, site).value_or(nothing);
        // What is left are the two record searches: "frmbusreg" looks among the births, and any
        // other name among the deaths. A new window needs its own branch above.
        return findRecordNumber(desk, site, name == "frmbusreg" ? site::births : site::deaths).value_or(nothing);
    }
};

// In the keys, the first Enter usually goes from the box to the grid and the second takes the
// current row. The typed texts also differ from the catalog in case, accents and outer spaces, as
// "colera" does from "Cólera". Leaving from a row in the grid, by Esc or by the close box, must
// still hand back nothing.
TEST_F(SearchWindows, EachListHandsBackItsRowAndNothingOnEsc) {
    const struct {
        const char* window;
        const char* keys;
        const char* result;
    } cases[]{
        {"busubigeo", " peña d \n\n", "01/01/03"},
        {"frmbuscpoblado", "\n{Down}\n", "0101010002/VISTA ALEGRE"},
        {"frmbusqpais", "españ\n{Alt+S}", "04/07"},
        {"frmbusqesta", "hospital de b\n\n", "0100000007/HOSPITAL DE BRISALES"},
        {"frmbuscie10", "colera\n\n", "A00/Cólera"},
        {"frmbuscodocudef", "agricultor\n\n", "601"},
        {"frmbusocupa", "{Down}\n", "2"},
    };
    for (const auto& [window, keys, result] : cases) {
        SCOPED_TRACE(window);
        open(window);
        EXPECT_EQ(clerk.screen(), window);
        EXPECT_EQ(clerk.clipped(), QStringList());
        clerk.keys(keys);
        EXPECT_EQ(chosen, result);

        open(window);
        clerk.keys("{Tab}{Down}{Esc}");
        EXPECT_EQ(chosen, nothing);

        open(window);
        clerk.keys("{Tab}{Down}");
        clerk.click("closeBox");
        EXPECT_EQ(chosen, nothing);
    }
}

TEST_F(SearchWindows, ARowIsOfferedOnlyOnceTheCursorHasGoneFromTheBoxToTheGrid) {
    open("busubigeo");
    // Alt+S does nothing yet, although rows already match "bri": the cursor is still in the box.
    clerk.keys("bri{Alt+S}");
    EXPECT_FALSE(clerk.shows("lblseleccion") || clerk.enabled("cmdseleccion"));
    clerk.keys("\n");
    EXPECT_TRUE(clerk.shows("lblseleccion") && clerk.enabled("cmdseleccion"));
    clerk.keys("{Shift+Tab}");
    EXPECT_FALSE(clerk.shows("lblseleccion") || clerk.enabled("cmdseleccion"));
    // Nothing matches "zz". Enter still moves to the grid, and Enter on the empty grid closes the
    // window without a choice.
    clerk.keys("zz\n");
    EXPECT_EQ(clerk.cursor(), "GridUbigeo");
    EXPECT_EQ(listed(clerk, 2), "");
    clerk.keys("\n");
    EXPECT_EQ(chosen, nothing);
}

TEST_F(SearchWindows, AnOptionTakesEffectWithTheNextKeystroke) {
    open("busubigeo");
    // The two steps back reach the options, and Down picks the province. The label changes at
    // once, but the list still shows what "brisale" found among the districts.
    clerk.keys("brisale{Shift+Tab}{Shift+Tab}{Down}");
    EXPECT_EQ(clerk.text("lbletiqueta"), "Provincia");
    EXPECT_EQ(listed(clerk, 2), "BRISALES");
    // The "s" completes "brisales", now searched as a province, and its three districts appear.
    clerk.keys("s");
    EXPECT_EQ(listed(clerk, 2), "BRISALES,MOLINO VIEJO,SANTA ORIA");
    clerk.keys("{Esc}");

    open("frmbuscie10");
    // Here changing the option also empties the box, while the list keeps the old row A009 until
    // "a00" is typed.
    clerk.keys("colera n{Shift+Tab}{Shift+Tab}{Up}");
    EXPECT_EQ(clerk.text("lbletiqueta"), "Codigo a buscar");
    EXPECT_EQ(clerk.text("txtdescripcion"), "");
    EXPECT_EQ(listed(clerk, 0), "A009");
    clerk.keys("a00");
    EXPECT_EQ(listed(clerk, 0), "A00,A000,A001,A009");
    clerk.keys("{Esc}");
}

TEST_F(SearchWindows, TheCentresWidenFromTheDistrictToTheProvinceToTheWholeCatalog) {
    fillCentres();
    open("frmbuscpoblado");
    EXPECT_EQ(clerk.text("Provincia"), "CENTRO");
    // With nothing typed, only the centres of the district given, 01/01/01, are listed.
    EXPECT_EQ(listed(clerk, 0), "LA PEÑA");
    clerk.keys("la");
    // Text widens the search to province 01/01, which adds Laurél. LAGUNA also begins with "la"
    // but lies in province 01/02.
    EXPECT_EQ(listed(clerk, 0), "LA PEÑA,Laurél");
    clerk.keys("{Shift+Tab}{Down}");
    const auto anywhere = [this](const QString& text) {
        // Ctrl+A selects the old text, so each call searches for its own text alone.
        clerk.keys("{Ctrl+A}" + text);
        return listed(clerk, 0);
    };
    EXPECT_EQ(anywhere("a"), "LA PEÑA,Laurél,LAGUNA,PENALTA");
    EXPECT_EQ(anywhere("rel"), "Laurél");
    EXPECT_EQ(anywhere("ña"), "LA PEÑA");
    // The accent on the vowel is ignored, but ñ is a letter apart: "ná" finds LAGUNA and PENALTA
    // and not LA PEÑA, just as "ña" finds only the latter.
    EXPECT_EQ(anywhere("ná"), "LAGUNA,PENALTA");
    EXPECT_EQ(anywhere("ala"), "") << "a match must not run from one name into the next";
    EXPECT_EQ(anywhere("{Backspace}"), "LA PEÑA,Laurél,LAGUNA,PENALTA");
    clerk.keys("{Esc}");
}

TEST_F(SearchWindows, BackspaceDoesNotRunOutOfTheCentreBox) {
    open("frmbuscpoblado");
    // The first Backspace empties the box and the second has nothing left to erase; the cursor
    // must stay in the box.
    clerk.keys("v{Backspace}{Backspace}");
    clerk.rest();
    clerk.click("GridUbigeo");
    clerk.rest();
    clerk.keys("\n");
    EXPECT_EQ(clerk.cursor(), "txtdescripcion");
    clerk.rest();
    clerk.keys("\n");
    EXPECT_EQ(clerk.cursor(), "GridUbigeo");
    clerk.keys("{Esc}");
}

TEST_F(SearchWindows, OneBackspaceTooManyInTheEmptiedBoxIsRefusedAndTheCorrectionAfterARestIsSearched) {
    using namespace std::chrono_literals;
    // Each key on its own, the program having taken the one before: a clerk is never ahead of the screen.
    const auto atPace = [this](const QString& keys, std::chrono::milliseconds pace) {
        // Splits the text into keystrokes. A name in braces counts as one key: "{Backspace}" has
        // 11 characters, so i moves on by 10 here and by one more in the loop header.
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const qsizetype length = keys[i] == '{' ? keys.indexOf('}', i) - i + 1 : 1;
            clerk.rest(pace);
            clerk.keys(keys.mid(i, length));
            i += length - 1;
        }
    };
    // The last two cases search for this number, one among births and one among deaths.
    site.addRecord(site::births, {{site::births.codregistr, "00000123"}});
    site.addRecord(site::deaths, {{site::deaths.codregistr, "00000123"}});
    const struct {
        const char* window;
        const char* box;
        const char* typed; ///< erased with one Backspace more than it has characters
        const char* meant; ///< typed on, heads-down, and then again after the rest
        const char* result;
    } cases[]{
        {"busubigeo", "txtdescripcion", "moli", "molino\n\n", "01/02/02"},
        {"frmbuscpoblado", "txtdescripcion", "bue", "buena\n\n", "0101020002/BUENA VISTA"},
        {"frmbusqpais", "txtdescripcion", "per", "peru\n\n", "02/24"},
        {"frmbusqesta", "txtdescripcion", "cen", "centro de salud b\n\n", "0100000008/CENTRO DE SALUD BRISALES"},
        {"frmbuscie10", "txtdescripcion", "infar", "infarto agudo\n\n", "I21/Infarto agudo del miocardio"},
        {"frmbuscodocudef", "txtdescripcion", "carp", "carpintero\n\n", "702"},
        {"frmbusreg", "TxtNumReg", "12", "123\n", "00000123"},
        {"frmbusdefreg", "TxtNumReg", "12", "123\n", "00000123"},
    };
    for (const auto& [window, box, typed, meant, result] : cases) {
        // The outcome must not depend on typing speed, so each case runs at three paces.
        for (const auto pace : {60ms, 150ms, 300ms}) {
            SCOPED_TRACE(testing::Message() << window << " at " << pace.count() << " ms");
            open(window);
            const auto refusals = clerk.desk.refusals();
            // For "moli" this sends five Backspaces. Four empty the box, the fifth is refused, and
            // "molino" with its two Enters is typed while the keyboard is held. If those Enters
            // got through, a row would be taken that the clerk never searched for.
            atPace(typed + QString("{Backspace}").repeated(QString(typed).size() + 1) + meant, pace);
            // Exactly one refusal: the keys held afterwards must not count as further ones.
            EXPECT_EQ(clerk.desk.refusals(), refusals + 1);
            EXPECT_EQ(chosen, "") << "taken with the search text lost";
            EXPECT_EQ(clerk.screen(), window);
            // If the window has closed, the expectation above has already failed, and typing on
            // would go to no window.
            if (clerk.screen() == window) {
                EXPECT_EQ(clerk.cursor(), box);
                EXPECT_EQ(clerk.text(box), "");
                clerk.rest();
                // After the rest the same text is taken normally and leads to the intended row.
                atPace(meant, pace);
                EXPECT_EQ(chosen, result);
                EXPECT_EQ(clerk.desk.refusals(), refusals + 1);
            }
            // Closes a window left open by a failure, so that the next case does not start on top
            // of it. After a success no screen is open and the loop does not run.
            for (int tries = 0; tries < 3 && !clerk.screen().isEmpty(); ++tries) {
                clerk.rest();
                clerk.keys("{Esc}");
            }
        }
    }

    // Tried again, the number not found comes back selected, and one Backspace erases it whole.
    for (const char* window : {"frmbusreg", "frmbusdefreg"}) {
        SCOPED_TRACE(window);
        open(window);
        clerk.keys("77\n");
        // The failed search holds the keyboard, so Alt+R would be lost without this rest.
        clerk.rest();
        clerk.keys("{Alt+R}");
        EXPECT_EQ(clerk.text("TxtNumReg"), "77");
        const auto refusals = clerk.desk.refusals();
        // The first Backspace removes the selected "77" whole. The second finds the box empty and
        // is refused, and "123" with its Enter is lost to the hold.
        atPace("{Backspace}{Backspace}123\n", 150ms);
        EXPECT_EQ(clerk.desk.refusals(), refusals + 1);
        EXPECT_EQ(clerk.cursor(), "TxtNumReg");
        EXPECT_EQ(chosen, "");
        clerk.rest();
        atPace("123\n", 150ms);
        EXPECT_EQ(chosen, "00000123");
    }
}

TEST_F(SearchWindows, OnlyTheCountryIsTakenWithoutAVisitToTheGrid) {
    open("frmbusqpais");
    clerk.keys("españa");
    EXPECT_EQ(listed(clerk, 1), "EUROPA");
    // The step back leads away from the box without entering the grid. The country is handed over
    // all the same; the facility window below stays open.
    clerk.keys("{Shift+Tab}{Alt+S}");
    EXPECT_EQ(chosen, "04/07");

    open("frmbusqesta");
    clerk.keys("{Shift+Tab}{Alt+S}");
    EXPECT_EQ(clerk.screen(), "frmbusqesta");
    clerk.keys("{Esc}");
}

TEST_F(SearchWindows, FacilitiesAreThoseOfThisDisaAndOfTheTypeAsked) {
    facilityType = {"04", "CLINICA"};
    open("frmbusqesta");
    EXPECT_EQ(listed(clerk, 0), "CLINICA ALTAVEGA");
    // One Backspace for one letter empties the box without a refusal, and the list is again that
    // of the type alone.
    clerk.keys("h{Backspace}");
    EXPECT_EQ(listed(clerk, 0), "CLINICA ALTAVEGA");
    EXPECT_FALSE(clerk.shows("lblexistereg"));
    clerk.keys("{Esc}");

    facilityType = {"77", "NINGUNO"};
    // Nothing to offer is a search that cannot be done: the keys typed on are held, as after a refusal.
    const auto refusals = clerk.desk.refusals();
    open("frmbusqesta");
    EXPECT_TRUE(clerk.shows("lblexistereg"));
    // The one refusal covers the whole string: even the Esc at its end is held, so the window is
    // still open until the clerk has rested.
    clerk.keys("h\n\n{Alt+S}{Esc}");
    EXPECT_EQ(clerk.screen(), "frmbusqesta");
    EXPECT_EQ(clerk.desk.refusals(), refusals + 1);
    clerk.rest();
    clerk.keys("{Esc}");
    EXPECT_EQ(chosen, nothing);
}

TEST_F(SearchWindows, ARecordNumberIsFoundOnlyAmongThoseOfThisSite) {
    for (const auto& [window, records] : {std::pair{"frmbusreg", &site::births}, {"frmbusdefreg", &site::deaths}}) {
        SCOPED_TRACE(window);
        site.addRecord(*records, {{records->codregistr, "00000123"}});
        // Same kind of record but from site "02", so the search for 77 must miss it.
        site.addRecord(*records, {{records->codregistr, "00000077"}, {records->table.ptodigi, "02"}});

        open(window);
        // Neither Esc nor Ctrl+F4 closes this window. The number may be typed without its zeros:
        // "77" is sought as 00000077.
        clerk.keys("{Esc}{Ctrl+F4}\n77\n");
        EXPECT_EQ(clerk.message(), "Registro 00000077 no Encontrado");
        clerk.rest(); // a search that finds nothing holds the keyboard, as a refusal does
        clerk.keys("{Alt+R}");
        EXPECT_EQ(clerk.screen(), window);
        EXPECT_EQ(clerk.text("TxtNumReg"), "77");
        clerk.keys("123\n");
        EXPECT_EQ(chosen, "00000123");

        // Two ways to give up: with a number typed but not searched, and after a search that found
        // nothing. In the first the window is gone before the second Alt+C.
        for (const char* givingUp : {"123{Alt+C}", "77\n"}) {
            open(window);
            clerk.keys(givingUp);
            clerk.rest();
            clerk.keys("{Alt+C}");
            EXPECT_EQ(chosen, nothing);
        }
    }
}

TEST_F(SearchWindows, RowsFlaggedAsDeletedAreStillFound) {
    // remove flags the row as deleted, and the search must go on offering it. The same holds below
    // for a death record.
    ASSERT_TRUE(site.open(site::ocupacion).remove(1));
    open("frmbuscodocudef");
    clerk.keys("funcionario\n\n");
    EXPECT_EQ(chosen, "101");

    const auto record = site.addRecord(site::deaths, {{site::deaths.codregistr, "00000005"}});
    ASSERT_TRUE(site.open(site::defunciones).remove(record));
    open("frmbusdefreg");
    clerk.keys("5\n");
    EXPECT_EQ(chosen, "00000005");
}

TEST_F(SearchWindows, AMissingCatalogIsNamedAndNoWindowOpens) {
    const std::pair<const char*, const char*> cases[]{
        {"busubigeo", "ubigeo"},          {"frmbuscpoblado", "kutacenp"},   {"frmbusqpais", "pais"},
        {"frmbusqpais", "continen"},      {"frmbusqesta", "kutaestab"},     {"frmbuscie10", "catcie10"},
        {"frmbuscodocudef", "ocupacion"}, {"frmbusocupa", "grupocupacion"}, {"frmbusreg", "nacidviv"},
        {"frmbusdefreg", "defunciones"},
    };
    for (const auto& [window, catalog] : cases) {
        SCOPED_TRACE(window);
        // The table is moved aside and put back at the end of each round, so that exactly one
        // catalog is missing at a time. frmbusqpais appears twice because it needs both pais and
        // continen.
        const std::filesystem::path file = site.crutadata() / (std::string(catalog) + ".dbf");
        const std::filesystem::path aside = site.folder("aside") / file.filename();
        std::filesystem::rename(file, aside);
        open(window);
        EXPECT_THAT(clerk.dismiss().toStdString(), HasSubstr(file.filename().string()));
        EXPECT_EQ(clerk.screen(), "");
        std::filesystem::rename(aside, file);
    }
}

TEST_F(SearchWindows, AMissingIndexIsBuiltAgainAndTheWindowWorks) {
    // Both indexes used by the country window are removed while their tables stay. Opening it must
    // rebuild them and then search as usual.
    for (const char* catalog : {"continen", "pais"})
        std::filesystem::remove(site.crutadata() / (std::string(catalog) + ".cdx"));
    open("frmbusqpais");
    clerk.keys("españa");
    EXPECT_EQ(listed(clerk, 1), "EUROPA");
    clerk.keys("\n\n");
    EXPECT_EQ(chosen, "04/07");
}

} // namespace
} // namespace quorvane::catalogs
