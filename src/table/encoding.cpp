/*
 * Converts text between Windows-1252 and UTF-8 one character at a time, and folds case on the
 * stored bytes themselves. Both directions share one table for 0x80 to 0x9F; the remaining bytes
 * equal their Unicode numbers. What cannot be converted becomes '?' and does not stop the rest.
 */
#include "table/encoding.h"

#include <algorithm>
#include <bit>

namespace quorvane::table {
namespace {

/// The bytes 0x80 to 0x9F, the only ones that differ from their Unicode numbers.
constexpr std::u16string_view ownCharacters = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
// toUnicode() indexes the table by byte - 0x80, so a character lost or added would shift those
// after it.
static_assert(ownCharacters.size() == 32);

/// Takes one character off the front.
char32_t takeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    // The number of leading one bits is the length of the sequence: 0 for ASCII, 1 for a
    // continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return '?';
    // For C3 B1 the length is 2: C3 & 1F leaves 3, and 3 << 6 | 31 gives F1, the ñ.
    char32_t character = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (utf8.empty() || (utf8.front() & 0xC0) != 0x80)
            return '?';
        character = character << 6 | (utf8.front() & 0x3F);
        utf8.remove_prefix(1);
    }
    // ASCII spelled in more than one byte counts as malformed.
    return character < 0x80 ? '?' : character;
}

} // namespace

char16_t toUnicode(char stored) {
    const auto byte = static_cast<unsigned char>(stored);
    return byte >= 0x80 && byte < 0xA0 ? ownCharacters[byte - 0x80] : byte;
}

char fromUnicode(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    const auto own = std::ranges::find(ownCharacters, character);
    return own == ownCharacters.end() ? '?' : static_cast<char>(0x80 + (own - ownCharacters.begin()));
}

std::string toUtf8(std::string_view stored) {
    std::string utf8;
    for (const char byte : stored) {
        const char16_t character = toUnicode(byte);
        // One byte up to 0x7F, two up to 0x7FF, three above; a char16_t from the table needs no
        // more.
        if (character < 0x80)
            utf8 += byte;
        else if (character < 0x800)
            utf8 += {char(0xC0 | character >> 6), char(0x80 | (character & 0x3F))};
        else
            utf8 +=
                {char(0xE0 | character >> 12), char(0x80 | (character >> 6 & 0x3F)), char(0x80 | (character & 0x3F))};
    }
    return utf8;
}

std::string fromUtf8(std::string_view utf8) {
    std::string stored;
    while (!utf8.empty())
        stored += fromUnicode(takeCharacter(utf8));
    return stored;
}

char toUpper(char stored) {
    const auto byte = static_cast<unsigned char>(stored);
    // 0xF7 is the division sign, which would otherwise turn into the multiplication sign at 0xD7.
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<char>(byte - 0x20);
    if (byte == 0x9A || byte == 0x9C || byte == 0x9E) // š œ ž
        return static_cast<char>(byte - 0x10);
    return byte == 0xFF ? '\x9F' : stored; // ÿ
}

std::string toUpper(std::string_view stored) {
    std::string upper(stored);
    for (char& byte : upper)
        byte = toUpper(byte);
    return upper;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return toUpper(x) == toUpper(y); });
}

} // namespace quorvane::table
