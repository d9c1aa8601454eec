#pragma once

#include <string>
#include <string_view>

/// Cells hold Windows-1252, one byte for each character. Every text that the engine takes or gives is in that code
/// page, except paths and the messages of Error.
namespace quorvane::table {

/// The character of a stored byte. The five unassigned bytes stand for the control characters of the same number.
char16_t toUnicode(char stored);
/// The stored byte of a character, or '?' when the code page lacks it.
char fromUnicode(char32_t character);

std::string toUtf8(std::string_view stored);
/// Gives '?' for a character that the code page lacks and for each malformed byte.
std::string fromUtf8(std::string_view utf8);

/// Upper case that keeps tilde and accents: "muñoz pérez" gives "MUÑOZ PÉREZ".
char toUpper(char stored);
std::string toUpper(std::string_view stored);
bool equalIgnoringCase(std::string_view a, std::string_view b);

/// Without trailing blanks.
inline std::string_view trimRight(std::string_view text) {
    while (text.ends_with("        "))
        text.remove_suffix(8);
    while (text.ends_with(' '))
        text.remove_suffix(1);
    return text;
}

/// Without leading and trailing blanks.
inline std::string_view trim(std::string_view text) {
    text = trimRight(text);
    while (text.starts_with(' '))
        text.remove_prefix(1);
    return text;
}

} // namespace quorvane::table
