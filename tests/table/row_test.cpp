/*
 * Checks how values become bytes and come back, without opening a table: character conversion, the
 * fixed-width forms of columns, conversion between layouts, and index keys. Most expected results
 * are spelled out in full, padding included. Values that do not fit must throw and leave the row
 * unchanged.
 */
#include "table/conversion.h"
#include "tests/table/support/fixture.h"

#include <cmath>

namespace quorvane::table {
namespace {

TEST(Encoding, CarriesEveryByteThereAndBack) {
    std::string all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    // Includes bytes such as 0x81 that have no character in Windows-1252; they must survive as
    // well.
    EXPECT_EQ(fromUtf8(toUtf8(all)), all);
    EXPECT_EQ(fromUtf8("Ñu €“é”"), "\xD1u \x80\x93\xE9\x94");
    // A character outside the code page becomes one question mark, and so does each broken
    // sequence: the lone C3, the FF and the overlong pair C0 AF. The literal is split because the
    // escape \xC3 would swallow the c that follows.
    EXPECT_EQ(fromUtf8("a→b😀\xC3"
                       "c\xFF\xC0\xAF"),
              "a?b??c??");
}

TEST(Encoding, CapitalsKeepTheirAccents) {
    // The sign ÷ lies among the small letters at F7; subtracting 0x20 as for its neighbours would
    // make it ×. Neither ß nor º has a capital here.
    EXPECT_EQ(toUtf8(toUpper(fromUtf8("muñoz áéíóúü ÿ œ 2÷1 ß º"))), "MUÑOZ ÁÉÍÓÚÜ Ÿ Œ 2÷1 ß º");
}

TEST(Rows, StoreValuesInTheirFixedForms) {
    // Seven places with two decimals. A value that rounds to zero loses its minus sign, and the
    // half in 0.125 rounds up.
    const std::pair<double, const char*> weights[] = {
        {0, "   0.00"}, {-0.001, "   0.00"}, {0.125, "   0.13"}, {-12.5, " -12.50"}, {9999.99, "9999.99"}};
    for (const auto& [weight, stored] : weights)
        EXPECT_EQ(Row(people).set(people.weight, weight).raw(people.weight), stored);

    Row row = person(42)
                  .set(people.name, " MARIA DEL CARMEN")
                  .set(people.born, Date{987, 2, 3})
                  .set(people.weight, "3.5")
                  .set(people.alive, "y");
    // The first byte is the deletion mark, blank for a live row; two bytes of office and six of
    // serial follow.
    EXPECT_EQ(row.bytes().substr(0, 9), " 01    42");
    // Twelve bytes of name, cut to fit, eight of date, seven of weight and one for the flag, where
    // "y" is stored as T.
    EXPECT_EQ(row.bytes().substr(people.name.offset(), 28), " MARIA DEL C09870203   3.50T");
    EXPECT_EQ(row.set(people.name, row.trimmed(people.name)).raw(people.name), "MARIA DEL C ");
    EXPECT_EQ(row.integer(people.weight), 3);
    EXPECT_TRUE(row.set(people.born, "").date(people.born).empty());
}

TEST(Rows, RefuseWhatAColumnCannotHoldAndStayAsTheyWere) {
    Row row = person(1);
    // Six places hold -99999 to 999999. The weight 9999.995 would round to 10000.00, which needs
    // eight places.
    const std::function<void()> attempts[] = {
        [&] { row.set(people.serial, 1000000); },  [&] { row.set(people.serial, -100000); },
        [&] { row.set(people.weight, 9999.995); }, [&] { row.set(people.weight, std::nan("")); },
        [&] { row.set(people.serial, "12a"); },    [&] { row.set(people.born, Date{2023, 2, 29}); },
        [&] { row.set(people.born, "20231301"); },
    };
    for (const auto& attempt : attempts)
        EXPECT_THAT(attempt, fails(Error::Kind::DoesNotFit, "personas.dbf"));
    EXPECT_THAT([&] { row.set(people.name, 5); }, fails(Error::Kind::Mismatch, "nombre"));
    EXPECT_THAT([&] { Row(counter).text(people.surname); }, fails(Error::Kind::Mismatch, "apellido"));
    EXPECT_EQ(row, person(1));
}

TEST(Rows, AreConvertedByColumnNameAndNeverCut) {
    Layout other;
    const Column name = other.text("NOMBRE", 20), serial = other.number("numero", 9, 1);
    other.text("ajena", 3);
    Conversion convert(other, people);

    // Columns are matched without regard to case. One with no counterpart, like ajena, is dropped.
    EXPECT_EQ(Row(convert(Row(other).set(name, "ANA").set(serial, 7))),
              Row(people).set(people.name, "ANA").set(people.serial, 7));
    // Setting this name directly would cut it to twelve bytes; a conversion refuses it.
    EXPECT_THAT([&] { convert(Row(other).set(name, "MARIA DEL CARMEN")); }, fails(Error::Kind::DoesNotFit, "nombre"));
    EXPECT_THAT([&] { convert(Row(other).set(serial, 1234567)); }, fails(Error::Kind::DoesNotFit, "numero"));
}

TEST(Keys, HaveTheBytesThatOtherProgramsExpect) {
    const Row row = person(7, fromUtf8("  muñoz"))
                        .set(people.name, " Ana")
                        .set(people.born, Date{1995, 1, 31})
                        .set(people.weight, -1);
    EXPECT_EQ((people.office + asText(people.serial, 4)).of(row), "01   7");
    EXPECT_EQ((asText(people.born) + people.name).of(row), "19950131 Ana        ");
    // Both names are trimmed before they are joined, and the blanks come last: 8 bytes and 64
    // blanks make 72.
    EXPECT_EQ(people.bySurname.key().of(row), fromUtf8("MUÑOZAna") + std::string(64, ' '));
    // Numeric keys are big-endian doubles with the sign bit flipped, so that they sort as bytes.
    // The date counts as its Julian day, 2449749.
    EXPECT_EQ(people.byBirth.key().of(row), std::string("\xC1\x42\xB0\xAA\x80\0\0\0", 8));
    // A negative number has all its bits inverted, so that larger magnitudes sort first: BF F0
    // becomes 40 0F.
    EXPECT_EQ(people.byWeight.key().of(row), "\x40\x0F\xFF\xFF\xFF\xFF\xFF\xFF");
    EXPECT_EQ(Key(-0.0).bytes(), people.byBirth.key().of(person(1)));
}

} // namespace
} // namespace quorvane::table
