/*
 * Checks the passage of text between the screen and the table cells: conversion to one byte per
 * character, what is refused, Spanish capitals and folding, padding, dates, and whole cells put
 * and read back.
 */
#include "table/error.h"
#include "text/text.h"

#include <gtest/gtest.h>

namespace quorvane::text {
namespace {

TEST(StoredText, TakesOneByteForEachCharacter) {
    // The literal is split because a hexadecimal escape takes in every hex digit after it, and
    // would swallow the "a".
    EXPECT_EQ(toStored(QString("Peña €")), "Pe\xF1"
                                           "a \x80");
    EXPECT_EQ(fromStored("Pe\xF1"
                         "a \x80"),
              "Peña €");
    // The emoji is two units in a QString, yet gives a single question mark, as the omega does.
    EXPECT_EQ(toStored(QString("a😀Ωb")), "a??b");
}

TEST(StoredText, KnowsWhatACellCannotHold) {
    EXPECT_TRUE(storable(QString("¿Güemes Nº 3, ÑAÑA? ’€")));
    for (const QString lost : {"Ω", "ł", "😀", "a\tb", "a\n", "\u0081"})
        EXPECT_FALSE(storable(lost)) << lost.toStdString();
}

TEST(StoredText, RefusesWhatShowsAsNothingThoughTheCodePageHasIt) {
    // The soft hyphen is the code page's own; the others would be stored as "?" behind a box that shows nothing.
    for (const QString unseen : {"Mu\u00adñoz", "a\u200bb", "a\ufeff", "\u2060", "e\u0301", "\ue000", "a\u2028"})
        EXPECT_FALSE(storable(unseen)) << unseen.toStdString();
    EXPECT_TRUE(storable(QString("\u00a0ˆ˜¨´¸¯")));
}

TEST(StoredText, TakesTypedTextComposedWithPlainBlanks) {
    EXPECT_EQ(asTyped("Jose\u0301 Nun\u0303ez"), "José Nuñez");
    EXPECT_EQ(asTyped("a\u00a0b\u202fc\u2007d\u3000e"), "a b c d e");
    // No single character exists for this pair, so composing leaves it as two.
    EXPECT_EQ(asTyped("X\u0301"), "X\u0301");
}

TEST(Spanish, CapitalsKeepAccentsLengthAndCodePage) {
    EXPECT_EQ(upper(QString("muñoz pérez, argüello 3º")), "MUÑOZ PÉREZ, ARGÜELLO 3º");
    // The usual capital of the first is "SS", which would change the length, and that of the
    // second is a Greek letter outside the code page.
    EXPECT_EQ(upper(QString("ßµ")), "ßµ");
}

TEST(Spanish, FoldingDropsAccentsButNotTheTilde) {
    EXPECT_EQ(folded("Cólera ÚLCERA pingüino año"), "COLERA ULCERA PINGUINO AÑO");
}

TEST(Formats, PadsWithoutCutting) {
    EXPECT_EQ(zeroPadded("3 ", 2), "03");
    EXPECT_EQ(zeroPadded("  ", 2), "00");
    // A number wider than asked keeps all its digits.
    EXPECT_EQ(zeroPadded(12345, 4), "12345");
}

TEST(Formats, ReadsOnlyDaysThatExistDayFirst) {
    EXPECT_EQ(parseDate("5/07/2023"), QDate(2023, 7, 5));
    EXPECT_EQ(parseDate("29/02/2024"), QDate(2024, 2, 29));
    // In turn: no leap year, a thirteenth month, a year of two digits, an unfilled mask and
    // nothing at all.
    for (const char* typed : {"29/02/2023", "01/13/2023", "01/01/23", "  /  /    ", ""})
        EXPECT_TRUE(parseDate(typed).isNull()) << typed;
}

TEST(Cells, GiveBackWhatWasPutAndClearWithAnEmptyText) {
    table::Layout layout;
    const std::tuple<table::Column, QString, std::string> cases[] = {
        {layout.text("nombre", 6), " IÑÉS", " I\xD1\xC9S "},
        {layout.number("edad", 3), "7", "  7"},
        {layout.date("fecha"), "05/07/2023", "20230705"},
    };
    table::Row row(layout);
    for (const auto& [column, shown, stored] : cases) {
        put(row, column, shown);
        EXPECT_EQ(row.raw(column), stored);
        EXPECT_EQ(of(row, column), shown);
        put(row, column, "");
        EXPECT_EQ(of(row, column), "");
    }
}

TEST(Cells, NeverTakeAMistypedDateForAnEmptyOne) {
    table::Layout layout;
    const table::Column date = layout.date("fecha");
    table::Row row(layout);
    // Clearing the cell instead would lose what was typed without a word; only an empty date may
    // clear it.
    EXPECT_THROW(put(row, date, "31/02/2023"), table::Error);
    put(row, date, QDate());
    EXPECT_TRUE(dateOf(row, date).isNull());
}

} // namespace
} // namespace quorvane::text
