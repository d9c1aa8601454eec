/*
 * Checks a date typed as three texts, day, month and year, by comparing the first refusal among
 * the three box checks, and checks the conversion to and from QDate.
 */
#include "registers/typed_date.h"

#include <gtest/gtest.h>

namespace quorvane::registers {
namespace {

/// What the clerk is told on the way through the three boxes, behind the letter of the box that says it.
std::string firstRefusal(const TypedDate& typed, const DateWording& wording = {}) {
    // All three checks run before the loop reads a verdict, so the later ones must cope with a day
    // or month that an earlier one refuses.
    const std::pair<const char*, text::Verdict> boxes[] = {{"d:", typed.checkDay(wording)},
                                                           {"m:", typed.checkMonth(wording)},
                                                           {"a:", typed.checkYear(wording, QDate(2024, 6, 15))}};
    for (const auto& [box, verdict] : boxes)
        if (!verdict.passes)
            return box + verdict.lines().toStdString();
    return {};
}

TEST(TypedDate, EachFaultIsRefusedAtItsOwnBox) {
    // 30/2 fits no year and is refused at the month, but 29/2 and 31/4 pass there and are refused
    // at the year. 1998 is accepted and 1997 is not; at the other end 15/06/2024, the day given as
    // today, passes and the day after it is refused.
    const std::pair<TypedDate, std::string> cases[] = {
        {{"1", "1", "1998"}, ""},
        {{"29", "02", "2024"}, ""},
        {{"15", "6", "2024"}, ""},
        {{"", "1", "2020"}, "d:Numero de Dia invalido (Rango: 1-31)"},
        {{"32", "1", "2020"}, "d:Numero de Dia invalido (Rango: 1-31)"},
        {{"1", "13", "2020"}, "m:Numero de Mes invalido (Rango: 1-12)"},
        {{"30", "2", "2020"}, "m:El dia No corresponde al Mes"},
        {{"29", "2", "2023"}, "a:    Fecha Invalida"},
        {{"31", "4", "2023"}, "a:    Fecha Invalida"},
        {{"31", "12", "1997"}, "a:Numero de Año invalido \nDebe ser Menor o igual a 2024"},
        {{"1", "1", "2025"}, "a:Numero de Año invalido \nDebe ser Menor o igual a 2024"},
        {{"16", "6", "2024"}, "a:Fecha Invalida \nDebe ser Menor o igual 15/06/2024"},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(firstRefusal(typed), expected) << typed.composed().toStdString();
}

TEST(TypedDate, AnEmptyBoxMayHaveATextOfItsOwn) {
    const DateWording wording{.noDay = "sin dia", .noMonth = "sin mes", .noYear = "sin año"};
    EXPECT_EQ(firstRefusal({"", "", ""}, wording), "d:sin dia");
    EXPECT_EQ(firstRefusal({"1", "", ""}, wording), "m:sin mes");
    EXPECT_EQ(firstRefusal({"1", "1", ""}, wording), "a:sin año");
}

TEST(TypedDate, AStoredDateComesBackAsItWas) {
    EXPECT_EQ(TypedDate::of(QDate(2003, 2, 7)).date(), QDate(2003, 2, 7));
    // A null date gives blank boxes, and those give a null date again, so a missing date stays
    // missing on the round trip.
    EXPECT_TRUE(TypedDate::of({}).isBlank());
    EXPECT_TRUE(TypedDate::of({}).date().isNull());
    EXPECT_TRUE((TypedDate{"7", "2", "03"}.date().isNull())) << "a short year must not be guessed at";
}

} // namespace
} // namespace quorvane::registers
