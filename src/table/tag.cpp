/*
 * Turns rows into the bytes by which a tag orders them, and seek values into the same bytes. A
 * lone number or date becomes eight bytes that compare as the number does; everything else is
 * text, made part by part and filled with blanks to a fixed size. The builders put parts together
 * and set the flags that textual() and writePart() go by.
 */
#include "table/tag.h"

#include "table/cells.h"

#include <algorithm>
#include <bit>

namespace quorvane::table {
namespace {

using Part = KeyExpression::Part;

constexpr std::size_t numberKeySize = 8;

/// The double's bits, turned so that their order as bytes is the order of the numbers.
void writeNumber(double number, char* key) {
    auto bits = std::bit_cast<std::uint64_t>(number + 0.0); // the sum turns -0 into 0
    // A number from 0 up gets its top bit set; a negative one has all bits inverted, so that
    // larger magnitudes come first. Thus -1 begins with 40 0F, 0 with 80 00 and 1 with BF F0.
    bits = number >= 0 ? bits | 1ULL << 63 : ~bits;
    for (std::size_t i = 0; i < numberKeySize; ++i)
        key[i] = static_cast<char>(bits >> (56 - 8 * i));
}

// In width 4, 7 gives "   7" and 12345 gives "****", so the result always fits its part, but
// numbers too wide share one key.
std::string rightAligned(double number, std::size_t width) {
    const std::string digits = formatNumber(number, 0);
    return digits.size() > width ? std::string(width, '*') : std::string(width - digits.size(), ' ') + digits;
}

char* writePart(const Part& part, const RowView& row, char* key) {
    // Owns the digits that `text` points to, so it must live until they are copied.
    std::string made;
    std::string_view text = row.raw(part.column);
    if (part.column.type() == Type::Number)
        text = made = rightAligned(row.number(part.column), part.width);
    else if (part.column.type() == Type::Logical)
        text = row.logical(part.column) ? "T" : "F";
    if (part.trimmed)
        text = trim(text);
    if (part.upper)
        return std::ranges::transform(text, key, [](char byte) { return toUpper(byte); }).out;
    return std::ranges::copy(text, key).out;
}

} // namespace

bool KeyExpression::textual() const {
    if (parts_.size() != 1 || parts_[0].asText)
        return true;
    return parts_[0].column.type() != Type::Number && parts_[0].column.type() != Type::Date;
}

std::size_t KeyExpression::size() const {
    if (!textual())
        return numberKeySize;
    std::size_t size = 0;
    for (const Part& part : parts_)
        size += part.width;
    return size;
}

void KeyExpression::write(const RowView& row, char* key) const {
    if (!textual()) {
        const Column& column = parts_[0].column;
        return writeNumber(column.type() == Type::Date ? row.date(column).dayNumber() : row.number(column), key);
    }
    // A trimmed part moves what follows it to the left, and the blanks go to the end: "ANA"
    // trimmed from width 10, then "XYZ" of width 3, gives "ANAXYZ" and seven blanks.
    char* limit = key;
    for (const Part& part : parts_) {
        key = writePart(part, row, key);
        limit += part.width;
    }
    std::fill(key, limit, ' ');
}

std::string KeyExpression::of(const RowView& row) const {
    std::string key(size(), ' ');
    write(row, key.data());
    return key;
}

KeyExpression operator+(const KeyExpression& left, const KeyExpression& right) {
    std::vector<Part> parts = left.parts();
    parts.insert(parts.end(), right.parts().begin(), right.parts().end());
    for (Part& part : parts)
        part.asText = part.column.type() != Type::Text;
    return KeyExpression(std::move(parts));
}

KeyExpression trimmed(const Column& column) {
    return KeyExpression(
        {{.column = column, .width = column.width(), .trimmed = true, .asText = column.type() != Type::Text}});
}

KeyExpression upper(const KeyExpression& expression) {
    std::vector<Part> parts = expression.parts();
    // Other types stay unmarked, so a lone date or number keeps its order by value.
    for (Part& part : parts)
        part.upper = part.column.type() == Type::Text;
    return KeyExpression(std::move(parts));
}

// The width counts for a number only. Other types are copied whole from the row, and a smaller
// width would let write() run past size().
KeyExpression asText(const Column& number, std::size_t width) {
    return KeyExpression({{.column = number,
                           .width = number.type() == Type::Number ? width : number.width(),
                           .asText = number.type() != Type::Text}});
}

KeyExpression asText(const Column& column) {
    return asText(column, column.width());
}

Key::Key(double number) : bytes_(numberKeySize, '\0') {
    writeNumber(number, bytes_.data());
}

} // namespace quorvane::table
