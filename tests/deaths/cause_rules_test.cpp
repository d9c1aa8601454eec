/*
 * Runs the rules on causes of death without opening a screen. Tables of cases go through
 * readInterval, closeGaps, checkAgeInUnit and the methods of CauseChecks, and the answers are
 * compared down to the blanks and line breaks of most refusals. The causes travel as a CauseLines,
 * which coded builds from a plain list of codes. The checks on codes also need an installation,
 * whose ICD catalog they consult.
 */
#include "catalogs/icd_catalog.h"
#include "deaths/cause_checks.h"
#include "deaths/interval.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::deaths {
namespace {

using catalogs::Age;
using enum catalogs::AgeUnit;

// Wording and interval are derived from the code, so a line that moves shows whether its three
// parts moved together: "C" gives "C", "de C", "desde C". An empty code gives a wholly empty line,
// which is how the cases write a gap.
CauseLines coded(const QStringList& codes) {
    CauseLines lines;
    for (std::size_t index = 0; const QString& code : codes)
        lines[index++] = {code, code.isEmpty() ? "" : "de " + code, code.isEmpty() ? "" : "desde " + code};
    return lines;
}

// A bare number counts as years, and the unit "i" makes the number irrelevant. An empty expected
// text means refusal, so text and verdict must agree. With the age not stated the life sets no
// limit, which is why 1234 years pass.
TEST(Interval, IsSpelledOutOrRefused) {
    const std::pair<QString, QString> cases[] = {
        {"5a", "5 Años"},      {"1A", "1 Año"},        {"05A", "05 Años"},  {"30", "30 Años"},   {"1m", "1 Mes"},
        {"12s", "12 Semanas"}, {"0D", "0 Día"},        {" 2h ", "2 Horas"}, {"1x", "1 Minutos"}, {"i", "Ignorado"},
        {"7i", "Ignorado"},    {"1234A", "1234 Años"}, {"12345", ""},       {"1.5A", ""},        {"A", ""},
        {"12B", ""},           {"3 Años", ""},
    };
    for (const auto& [typed, expected] : cases) {
        const Interval interval = readInterval(typed, {0, NotStated});
        EXPECT_EQ(interval.text, expected) << typed.toStdString();
        EXPECT_EQ(interval.verdict.passes, !expected.isEmpty()) << typed.toStdString();
    }
}

// For a life of 2 years the limits are 2 x 12 = 24 months and 2 x 360 = 720 days, so 25M and 721D
// are refused. A day is more than 23 hours, hence the last refusal.
TEST(Interval, IsNoLongerThanTheLife) {
    for (const char* typed : {"2", "24M", "720D", "500S", "9999X", "9I"})
        EXPECT_TRUE(readInterval(typed, {2, Years}).verdict.passes) << typed;
    for (const char* typed : {"3", "25M", "721D"})
        EXPECT_FALSE(readInterval(typed, {2, Years}).verdict.passes) << typed;
    EXPECT_EQ(readInterval("1d", {23, Hours}).verdict.line2, " especificada  23H (verifique informacion)");
}

// The received indexes are the lines that a cause moved into. In the first case "C" goes from 2 to
// 1 while "E" at 4 stays where it is. Nothing moves when the first line is empty.
TEST(CauseLines, GapsCloseUpwardsWithWordingAndInterval) {
    struct Case {
        QStringList before;
        QStringList after;
        std::vector<std::size_t> received;
    };
    const Case cases[] = {
        {{"A", "", "C", "", "E"}, {"A", "C", "", "", "E"}, {1}},
        {{"A", "", "", "D"}, {"A", "D"}, {1}},
        {{"A", "", "C", "D"}, {"A", "C", "D"}, {1, 2}},
        {{"A", "B", "", "D"}, {"A", "B", "D"}, {2}},
        {{"A", "", "", "", "", "F"}, {"A", "", "", "", "", "F"}, {}},
        {{"", "B", "", "D"}, {"", "B", "", "D"}, {}},
    };
    for (const auto& [before, after, received] : cases) {
        SCOPED_TRACE(before.join(',').toStdString());
        CauseLines lines = coded(before);
        // Has to run before the next comparison, because closeGaps rearranges the lines in place.
        EXPECT_EQ(closeGaps(lines), received);
        EXPECT_EQ(lines, coded(after));
    }
}

// Zero is an age in hours alone; the other units start at 1. Months stop at 11 and hours at 23,
// since 12 and 24 belong to the next unit.
TEST(Deceased, EachUnitHasItsRangeOfAges) {
    for (const Age age : {Age{1, Years}, {120, Years}, {11, Months}, {30, Days}, {0, Hours}, {23, Hours}})
        EXPECT_TRUE(checkAgeInUnit(age).passes) << age.number;
    for (const Age age : {Age{0, Years}, {0, Months}, {12, Months}, {0, Days}, {31, Days}, {24, Hours}})
        EXPECT_TRUE(checkAgeInUnit(age).line2.contains(age.unitName(), Qt::CaseInsensitive)) << age.number;
}

class CauseCodes : public testing::Test {
protected:
    [[nodiscard]] CauseChecks of(const QString& sex, Age age = {40, Years}) const { return {cie10, {sex, age}}; }

    // Declared ahead of cie10, which is built from it: members are initialized in the order of
    // their declaration.
    tests::TestSite site;
    catalogs::IcdCatalog cie10{site};
};

// The index counts from 0 and an empty refusal means that the line passes. Repeats are found
// whatever the case of the letters, but I21 and I219 differ. The second case would also fail for
// the sex, and the repeat is reported first. A code equal to that of index 4 is let pass.
TEST_F(CauseCodes, ALineIsRefusedForRepeatingTheChainThenForTheCatalogThenForTheSex) {
    struct Case {
        QString sex;
        QStringList codes;
        std::size_t line;
        QString refusal;
    };
    const Case cases[] = {
        {"1", {"c61", "C61"}, 0, " Codigo 'c61 ' ya fue ingresado"},
        {"2", {"C61", "", "", "", "", "c61"}, 5, " Codigo 'C61 ' ya fue ingresado"},
        {"1", {"I21", "I219"}, 1, ""},
        {"1", {"", "", "", "J189", "J189"}, 3, ""},
        {"1", {"", "", "", "", "J189", "J189"}, 5, ""},
        {"1", {"i218x"}, 0, " Codigo CIE-10 'I218X' no existe  en catalogo\n Teclee algo para regresar y modificar"},
        {"1", {"", "I2"}, 1, " Codigo CIE10 'I2' no existe en Catalogo"},
        {"1", {"", "", "I2"}, 2, " Codigo CIE10 'I2' no existe en el Catalogo"},
        {"2", {"c61"}, 0, " 'C61' es incompatible con el sexo 'Femenino'\n verifique informacion "},
        {"1", {"C79"}, 0, " 'C79' es incompatible con el sexo 'Masculino'\n verifique informacion "},
        {"3", {"C61"}, 0, ""},
    };
    for (const auto& [sex, codes, line, refusal] : cases)
        EXPECT_EQ(of(sex).checkLine(coded(codes), line).lines(), refusal) << codes.join(',').toStdString();
}

TEST_F(CauseCodes, EachClassOfBasicCauseRaisesItsOwnDoubt) {
    using enum Doubt::Kind;
    // Starts with the quote that closes the one opened before the code: 'I469 becomes 'I469' in
    // the finished text.
    const QString unfit = "' No puede ser Causa Basica";
    const std::tuple<QString, Age, Doubt::Kind, QString> cases[] = {
        {"I219", {40, Years}, Doubt::Kind::None, ""},
        {"R95", {11, Months}, Doubt::Kind::None, ""},
        {"R95", {1, NotStated}, Doubt::Kind::None, ""},
        {"r95",
         {1, Years},
         UnlikelyAge,
         " Codigo 'R95 es poco probable para la edad de 1 Años\nEl limite es de 0(Horas) hasta 11(Meses) de Edad"},
        {"I469", {40, Years}, Unfit, " Codigo 'I469" + unfit + "\nEsta Seguro?"},
        {"S000",
         {40, Years},
         Injury,
         " Codigo 'S000" + unfit + "\nDebe seleccionar una causa externa\nDesea seleccionarla?"},
        {"R54", {60, Years}, Unfit, " Codigo 'R54" + unfit + "\nEsta considerada como Trivial\nEsta Seguro?"},
        {"R54",
         {59, Years},
         Unfit,
         " Codigo 'R54" + unfit +
             ".Esta considerada como Trivial\n Ademas es poco probable para la edad de 59 Años\n"
             "El limite es de 60(Años) hasta 120(Años) de Edad\nEsta Seguro del Codigo?"},
    };
    // R95 fits up to 11 months, so 1 year raises UnlikelyAge. R54 is unfit at any age shown; at
    // 59, one year under its limit, the text joins both doubts while the kind stays Unfit.
    for (const auto& [code, age, kind, text] : cases) {
        const Doubt doubt = of("1", age).doubtAboutBasicCause(code);
        EXPECT_EQ(doubt.kind, kind) << code.toStdString();
        EXPECT_EQ(doubt.text, text);
    }
}

} // namespace
} // namespace quorvane::deaths
