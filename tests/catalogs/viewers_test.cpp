/*
 * Opens catalog screens on the test site's tables and compares what their grids and text fields
 * show with the stored rows. A scripted clerk starts a screen, reads it by control name and types
 * the keys that work it, so the checks depend on the keys typed before them. Where a test replaces
 * rows or removes a file, it does so before the viewer starts. The profile test at the end uses no
 * screen and passes a row straight to profileOf.
 */
#include "catalogs/icd_profile.h"
#include "catalogs/screens/code_table_viewer.h"
#include "catalogs/screens/registration.h"
#include "forms/registry.h"
#include "listed.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::catalogs {
namespace {

using site::catcie10;
using tests::listed;

// The members are built in the order site, registry, clerk before the constructor body registers
// the screens, and are destroyed in reverse, so the clerk goes before the registry and site that
// its screens use.
class Viewers : public testing::Test {
protected:
    Viewers() { registerScreens(registry, site); }

    void open(const QString& name) {
        clerk.start([this, name] { registry.open(clerk.desk, name); });
    }

    tests::TestSite site;
    forms::Registry registry;
    tests::Clerk clerk;
};

TEST_F(Viewers, EachBirthViewerListsItsOwnTable) {
    const std::pair<const char*, const site::CodeTable*> viewers[]{
        {"frmmantsitocu", &site::sitocurr},     {"frmmantattpa", &site::attparto},
        {"frmmanttippar", &site::tipparto},     {"frmmantconpar", &site::condpart},
        {"frmmantocupa", &site::grupocupacion}, {"frmmantnivel", &site::nivinstruccion},
        {"frmmantesconyu", &site::estconyuge},
    };
    for (const auto& [name, codes] : viewers) {
        open(name);
        EXPECT_EQ(listed(clerk, 1, "Grid1"), site.column(*codes, codes->description).join(',')) << name;
        clerk.keys("{Alt+S}");
        EXPECT_EQ(clerk.screen(), "");
    }
}

TEST_F(Viewers, EveryViewerHasTheRoomItAsksFor) {
    for (const char* viewer :
         {"frmmantsitocu", "frmmantattpa", "frmmanttippar", "frmmantconpar", "frmmantnivel", "frmmantocupa",
          "frmmantesconyu", "frmrangos", "frmconstabocupacion", "frmconsubigeo", "frmconcie10"}) {
        open(viewer);
        EXPECT_EQ(clerk.clipped(), QStringList()) << viewer;
        clerk.keys("{Alt+S}");
    }
    clerk.start([this] {
        vertabla(clerk.desk, site, {"t71", "Alternativas Pregunta 71", "Persona que registra?", 12});
    });
    EXPECT_EQ(clerk.clipped(), QStringList());
}

TEST_F(Viewers, SchoolingAloneIsInTheOrderOfItsCodes) {
    // Both tables are stored as 02 then 01, so 01,02 can only come from ordering by code and 02,01
    // from the stored order.
    for (const site::CodeTable* codes : {&site::nivinstruccion, &site::estconyuge})
        site.replaceRows(*codes, {{{codes->code, "02"}}, {{codes->code, "01"}}});
    open("frmmantnivel");
    EXPECT_EQ(listed(clerk, 0, "Grid1"), "01,02");
    clerk.keys("{Alt+S}");
    open("frmmantesconyu");
    EXPECT_EQ(listed(clerk, 0, "Grid1"), "02,01");
}

TEST_F(Viewers, ADeathCodeTableIsSharedWithTheOtherWorkstations) {
    // This handle stays open until the test ends, so vertabla has to open a table that is already
    // in use.
    const table::Table keyingElsewhere = site.open(site::perirepro);
    clerk.start([this] { vertabla(clerk.desk, site, {"PERIREPRO", "Periodo", "de Gestacion", 12}); });
    EXPECT_EQ(clerk.screen(), "frmcontablas");
    EXPECT_EQ(clerk.text("lbltitulo"), "Periodo\nde Gestacion");
    EXPECT_EQ(listed(clerk, 0, "Grid1"), site.column(site::perirepro, site::perirepro.code).join(','));
}

TEST_F(Viewers, AMissingCatalogIsNamedAndItsViewerDoesNotOpen) {
    const std::pair<const char*, const char*> cases[]{
        {"frmmantsitocu", "sitocurr"},        {"frmmantattpa", "attparto"},
        {"frmmanttippar", "tipparto"},        {"frmmantconpar", "condpart"},
        {"frmmantnivel", "nivinstruccion"},   {"frmmantocupa", "grupocupacion"},
        {"frmmantesconyu", "estconyuge"},     {"frmrangos", "rango"},
        {"frmconstabocupacion", "ocupacion"}, {"frmconsubigeo", "ubigeo"},
        {"frmconcie10", "catcie10"},          {"frmcontablas", "t35"},
    };
    for (const auto& [viewer, catalog] : cases) {
        SCOPED_TRACE(viewer);
        const std::filesystem::path file = site.crutadata() / (std::string(catalog) + ".dbf");
        // The file is moved rather than deleted so that it can be put back at the end of the
        // round; otherwise later viewers would meet more than one missing table.
        const std::filesystem::path aside = site.folder("aside") / file.filename();
        std::filesystem::rename(file, aside);
        // Making one side a std::string compares the text; two char pointers would be compared by
        // address.
        if (viewer == std::string("frmcontablas"))
            clerk.start([this] { vertabla(clerk.desk, site, {"t35", "Pregunta 35"}); });
        else
            open(viewer);
        EXPECT_THAT(clerk.dismiss().toStdString(), testing::HasSubstr(file.filename().string()));
        EXPECT_EQ(clerk.screen(), "");
        std::filesystem::rename(aside, file);
    }
    clerk.start([this] { vertabla(clerk.desk, site, {"t36", "Pregunta 36"}); });
    EXPECT_THAT(clerk.dismiss().toStdString(), testing::HasSubstr("t36.dbf"));
    EXPECT_EQ(clerk.screen(), "");
}

TEST_F(Viewers, AMissingIndexIsBuiltAgainForTheOrderOfTheCodes) {
    site.replaceRows(site::nivinstruccion, {{{site::nivinstruccion.code, "02"}}, {{site::nivinstruccion.code, "01"}}});
    // Removing the index after the rows are replaced ensures that it is absent when the viewer
    // opens; rows stored as 02,01 must still list as 01,02.
    std::filesystem::remove(site.crutadata() / "nivinstruccion.cdx");
    open("frmmantnivel");
    EXPECT_EQ(listed(clerk, 0, "Grid1"), "01,02");
}

TEST_F(Viewers, TheLimitsAreThoseOfTheFirstRow) {
    tests::Cells first;
    // Each column gets a different number, 1, 2, 3 and so on, so a field showing the wrong column
    // is noticed. The empty second row shows that the values come from the first.
    for (int value = 1; const table::Column& column : site::rango.columns())
        first.emplace_back(column, value++);
    site.replaceRows(site::rango, {first, {}});
    open("frmrangos");
    for (const tests::Cell& cell : first)
        EXPECT_EQ(clerk.text(text::fromStored(cell.column.name())), cell.value);
}

TEST_F(Viewers, EnterInTheGridClosesTheDistrictsButNotTheOccupations) {
    open("frmconstabocupacion");
    EXPECT_EQ(clerk.cursor(), "GridUbigeo");
    // The first Enter runs the search and the second falls in the grid; the list can still be read
    // afterwards, so the screen stayed open.
    clerk.keys("{Shift+Tab}medic\n\n");
    EXPECT_EQ(listed(clerk, 2), "PROFESIONALES");
    clerk.keys("{Esc}");

    open("frmconsubigeo");
    clerk.keys("{Shift+Tab}molino\n");
    EXPECT_EQ(listed(clerk, 1), "BRISALES");
    clerk.keys("\n");
    EXPECT_EQ(clerk.screen(), "");
}

TEST_F(Viewers, TheIcdBrowserTellsOfTheRowLastVisited) {
    site.replaceRows(catcie10, {{{catcie10.cod, "A35"}, {catcie10.desc, "Tétanos"}},
                                {{catcie10.cod, "N46"},
                                 {catcie10.desc, "Esterilidad"},
                                 {catcie10.sexo, "M"},
                                 {catcie10.linf, "028D"},
                                 {catcie10.lsup, "120A"}}});
    open("frmconcie10");
    EXPECT_EQ(clerk.clipped(), QStringList());
    EXPECT_EQ(clerk.text("edtdescripcion"), "Tétanos");
    // Down visits N46, then a search for zz empties the grid. The details must go on describing
    // N46 although no row is left to point at.
    clerk.keys("{Down}{Shift+Tab}zz\n");
    EXPECT_EQ(listed(clerk, 0), "");
    EXPECT_EQ(clerk.text("txtcodigo"), "N46");
    EXPECT_EQ(clerk.text("txtsexo"), "Masculino");
    // The number is padded to ten places before its unit: 028D gives eight blanks and 28, 120A
    // gives seven blanks and 120.
    EXPECT_EQ(clerk.text("txtedadmin"), "        28Dias");
    EXPECT_EQ(clerk.text("txtedadmax"), "       120Años");
    EXPECT_EQ(clerk.text("txtconsiderado"), "Trivial");

    clerk.keys("{Alt+V}");
    EXPECT_EQ(listed(clerk, 0), "A35,N46");
    EXPECT_EQ(clerk.text("txtdescripcion"), "");
    EXPECT_EQ(clerk.cursor(), "GridUbigeo");
}

TEST(IcdProfile, NotBasicComesBeforeTrivialAndALimitNeedsItsUnit) {
    table::Row row(catcie10);
    for (const auto& [code, standing] : {std::pair{"S000", "No Basica"},
                                         {"T140", "No Basica"},
                                         {"Z38", "No Basica"},
                                         {"I469", "No Basica"},
                                         {"R96", "Trivial"},
                                         {"R950", ""},
                                         {"I47", ""}})
        EXPECT_EQ(profileOf(row.set(catcie10.cod, code)).standing, standing) << code;

    // The limit 5 has no unit letter, so nothing is shown for it; 000H has one, so zero counts as
    // a limit. A sex of X falls to Ambos.
    const IcdProfile profile =
        profileOf(row.set(catcie10.linf, "5").set(catcie10.lsup, "000H").set(catcie10.sexo, "X"));
    EXPECT_EQ(profile.minimumAge, "");
    EXPECT_EQ(profile.maximumAge, "         0Horas");
    EXPECT_EQ(profile.sex, "Ambos");
}

} // namespace
} // namespace quorvane::catalogs
