/*
 * Checks the rules on the basic cause without a screen, in two parts. The flag tests add rows, run
 * flagDoubtfulCauses over the table and read back both the flags in the rows and the counts it
 * returns. The correction test gives CauseChecks a catalog, a deceased and a typed code, and
 * compares the refusal word for word. The two parts do not depend on each other, and each test has
 * its own site.
 */
#include "catalogs/icd_catalog.h"
#include "deaths/cause_checks.h"
#include "deaths/review/flag_pass.h"
#include "support/printers.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::deaths {
namespace {

using site::defunciones;

class FlagPassTest : public testing::Test {
protected:
    // The defaults describe a man of 70 years, so a case names no more than what differs from him.
    table::RecordNumber add(const char* cause, const char* sex = "1", int age = 70, const char* unit = "1") {
        return site.addRecord(site::deaths, {{defunciones.cd63caubas, cause},
                                             {defunciones.da31sexo, sex},
                                             {defunciones.da32edad, age},
                                             {defunciones.da32tiem, unit}});
    }

    /// A letter for each flag that is raised: not Basic, Trivial, Age, Sex.
    [[nodiscard]] QString flags(table::RecordNumber record) const {
        // Just a cell that reads "1" counts as raised. The letters come in the fixed order B, T,
        // A, S, so a record with a wrong age and sex reads "AS".
        const auto letter = [&](const table::Column& flag, const char* name) {
            return QString(site.cell(defunciones, record, flag) == "1" ? name : "");
        };
        return letter(defunciones.ctrlnobas, "B") + letter(defunciones.ctrltriv, "T") +
               letter(defunciones.ctrledad, "A") + letter(defunciones.ctrlsexo, "S");
    }

    tests::TestSite site;
};

TEST_F(FlagPassTest, RaisesEachFlagThatTheBasicCauseDeserves) {
    // The records are added while this table is built, before the single pass below. Age limits
    // depend on the unit: R95 passes at 11 months but is flagged at 12 months and at 11 years, and
    // O721 passes a woman at 54 and not at 55. Sex "3" never conflicts with O721 here. An age of
    // unit "9" raises A even for U999, which raises nothing at 70 years.
    const std::pair<table::RecordNumber, const char*> cases[] = {
        {add("I10"), ""},
        {add(""), ""},
        {add("I469"), "B"},
        {add("T71"), "B"},
        {add("S000"), "BT"},
        {add("Z875"), "BS"},
        {add("Z875", "2"), "B"},
        {add("R00"), "T"},
        {add("R949"), "T"},
        {add("R99"), "T"},
        {add("A311"), "T"},
        {add("B30"), "T"},
        {add("R95", "1", 11, "2"), ""},
        {add("R95", "1", 11, "1"), "A"},
        {add("R95", "1", 12, "2"), "A"},
        {add("O721", "2", 54), ""},
        {add("O721", "2", 55), "A"},
        {add("O721", "1", 55), "AS"},
        {add("O721", "3", 30), ""},
        {add("C61", "2"), "S"},
        {add("P220", "1", 0, "4"), "A"},
        {add("U999", "1", 5, "9"), "A"},
        {add("U999"), ""},
    };
    EXPECT_EQ(flagDoubtfulCauses(site).skipped, 0);
    for (const auto& [record, expected] : cases)
        EXPECT_EQ(flags(record), expected) << "record " << record;
}

TEST_F(FlagPassTest, ClearsNoFlagSparesCorrectedRecordsAndChangesNothingElse) {
    // Four rows for four rules: I219 deserves no flag, R99 at age 0 would deserve some but is
    // marked as corrected below, and the two I469 rows are annulled and removed.
    const auto mended = add("I219"), corrected = add("R99", "1", 0), annulled = add("I469"), deleted = add("I469");
    site.change(defunciones, mended, {{defunciones.ctrltriv, 1}});
    site.change(defunciones, corrected, {{defunciones.ctrlnobas, 1}, {defunciones.ctrlmodif, true}});
    site.change(defunciones, annulled, {{defunciones.estado, "A"}});
    table::Table deaths = site.open(defunciones);
    ASSERT_TRUE(deaths.remove(deleted));
    // Copied before the pass, with the one flag it should raise set by hand. Equal bytes then
    // prove that no other column of the annulled row was touched.
    table::Row expected = deaths.read(annulled);
    expected.set(defunciones.ctrlnobas, 1);

    // The second round must give the same flags and counts as the first, since the pass runs again
    // at each opening.
    for (int opening = 1; opening <= 2; ++opening) {
        const ReviewCounts counts = flagDoubtfulCauses(site).counts;
        EXPECT_EQ(flags(mended), "T");
        EXPECT_EQ(flags(corrected), "B");
        EXPECT_EQ(flags(deleted), "");
        EXPECT_EQ(deaths.read(annulled).bytes(), expected.bytes());
        // One of the four rows was removed, yet the total is 4: a removed row still counts there,
        // although it gets no flag.
        EXPECT_EQ(counts.ntotreg, 4);
        // These are the corrected row, whose flag was set by hand, and the annulled one. The
        // corrected row also makes the single correction counted below.
        EXPECT_EQ(counts.of(Fault::NotBasic).flagged, 2);
        EXPECT_EQ(counts.of(Fault::NotBasic).corrected, 1);
        EXPECT_EQ(counts.of(Fault::Trivial).flagged, 1);
        EXPECT_EQ(counts.of(Fault::AgeOrSex).flagged, 0);
    }
}

TEST_F(FlagPassTest, SkipsOnlyTheHeldRowsThatLackAFlagAcrossSeveralBatches) {
    const auto sound = add("I219"), held = add("R99");
    table::Table deaths = site.open(defunciones);
    table::Batch batch = deaths.batch();
    // Read before any pass has run, so the copies lack the flag as well and each one needs a
    // write.
    const table::Row doubtful = batch.read(held);
    for (int copy = 0; copy < 5001; ++copy)
        batch.append(doubtful);
    batch.commit();
    {
        // Both rows are held, but I219 needs no flag and so no write. That leaves R99 as the one
        // row skipped.
        const auto soundLock = deaths.lock(sound), heldLock = deaths.lock(held);
        const FlagPass pass = flagDoubtfulCauses(site);
        EXPECT_EQ(pass.skipped, 1);
        EXPECT_EQ(pass.counts.of(Fault::Trivial).flagged, 5001);
        EXPECT_EQ(flaggedRecords(deaths, Fault::Trivial).size(), 5001u);
        EXPECT_EQ(flags(held), "");
    }
    // The locks ended with the block above, so this pass reaches the held row too: 5001 copies and
    // the original make 5002.
    EXPECT_EQ(flagDoubtfulCauses(site).counts.of(Fault::Trivial).flagged, 5002);
}

TEST(CorrectionCheck, RefusesByTheFirstRuleThatApplies) {
    const tests::TestSite site;
    const catalogs::IcdCatalog cie10(site);
    const Deceased man{"1", {70, catalogs::AgeUnit::Years}}, girl{"2", {5, catalogs::AgeUnit::Years}};
    const QString again = "\n Teclee algo para regresar y modificar";
    const struct {
        const char* code;
        Deceased deceased;
        QString refusal;
    } cases[] = {
        {" ", man, " Debe especificar un Codigo CIE10 "},
        {"s99x", man, " Codigo CIE-10 'S99X' no existe  en catalogo" + again},
        {"Z875", man, " Codigo 'Z875' No puede ser Causa Basica" + again},
        {"i469", man, " Codigo 'I469' No puede ser Causa Basica" + again},
        {"R54", girl, " Codigo 'R54' No puede ser Causa Basica" + again},
        {"A311", man, " Codigo 'A311' No puede ser Causa Basica" + again},
        {"O721", man, " 'O721' es incompatible con el sexo 'Masculino'\n verifique informacion "},
        {"N51", girl, " 'N51' es incompatible con el sexo 'Femenino'\n verifique informacion "},
        {"o721", girl, "o721 es poco probable para la edad de 5 Años\nEl limite es de 10(Años) hasta 54(Años) de Edad"},
        {"N51", man, " Codigo 'N51' inexistente en la CIE-10" + again},
        {"O721", {"3", {5, catalogs::AgeUnit::NotStated}}, ""},
        {"R95", {"1", {3, catalogs::AgeUnit::Months}}, ""},
    };
    for (const auto& [code, deceased, refusal] : cases) {
        const text::Verdict verdict = CauseChecks(cie10, deceased).checkCorrection(code);
        EXPECT_EQ(verdict.lines(), refusal);
        // A verdict passes exactly when it has no text, so a refusal without words would fail
        // here.
        EXPECT_EQ(verdict.passes, refusal.isEmpty()) << code;
    }
}

} // namespace
} // namespace quorvane::deaths
