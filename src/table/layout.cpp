/*
 * Builds up the columns of a table and finds them by name. Each added column takes its offset from
 * the length of the blank row, which then grows by the new cell, so that row is both the template
 * and the measure of the size. The data is shared between copies of a Layout and duplicated only
 * when one of them adds a column.
 */
#include "table/layout.h"

#include "table/encoding.h"
#include "table/error.h"

#include <algorithm>

namespace quorvane::table {
namespace {

constexpr std::size_t longestName = 10;
constexpr std::size_t longestRow = 65535;

char lowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool possibleWidth(Type type, std::size_t width, int decimals) {
    switch (type) {
    case Type::Text:
        return width > 0;
    case Type::Date:
        return width == 8;
    case Type::Logical:
        return width == 1;
    case Type::Memo:
        return width == 4 || width == 10;
    default:
        // The bound on decimals matches the 8 bits in which add() stores them.
        return width > 0 && width <= 255 && decimals >= 0 && decimals <= 255;
    }
}

/// Cells of characters are blank when empty, binary ones zero.
char emptyByte(Type type, std::size_t width) {
    // A memo cell depends on its width: 10 bytes are blanks, 4 are zeros.
    const bool characters = std::string_view("CNFDL").find(static_cast<char>(type)) != std::string_view::npos;
    return characters || (type == Type::Memo && width == 10) ? ' ' : '\0';
}

} // namespace

Layout::Layout(std::filesystem::path file) : data_(std::make_shared<Data>(Data{.file = std::move(file)})) {}

Column Layout::add(std::string_view name, Type type, std::size_t width, int decimals) {
    // The subtraction cannot wrap, as no row grows past 65535, whereas adding a huge width to
    // rowSize() could. The limit also lets offsets and widths fit 16 bits.
    if (name.empty() || name.size() > longestName || !possibleWidth(type, width, decimals) ||
        width > longestRow - rowSize())
        throw Error(Error::Kind::Mismatch, file(), "la columna " + toUtf8(name) + " no es válida");

    Column column;
    std::ranges::transform(name, column.name_.begin(), lowerCase);
    column.type_ = type;
    // Must be taken before blankRow grows. The deletion mark has offset 0, so a text of 8 and a
    // number of 6 get offsets 1 and 9, and the row ends up with 15 bytes.
    column.offset_ = static_cast<std::uint16_t>(rowSize());
    column.width_ = static_cast<std::uint16_t>(width);
    column.decimals_ = static_cast<std::uint8_t>(decimals);

    if (data_.use_count() > 1) // copies, and the rows made from them, keep the columns that they had
        data_ = std::make_shared<Data>(*data_);
    data_->columns.push_back(column);
    if (type == Type::Memo)
        data_->memoColumns.push_back(column);
    data_->blankRow.append(width, emptyByte(type, width));
    return column;
}

std::optional<Column> Layout::findColumn(std::string_view name) const {
    for (const Column& column : columns())
        if (equalIgnoringCase(column.name(), name))
            return column;
    return std::nullopt;
}

Column Layout::column(std::string_view name) const {
    if (const auto found = findColumn(name))
        return *found;
    throw Error(Error::Kind::Mismatch, file(), "falta la columna " + toUtf8(name));
}

bool Layout::sameNamesAndTypes(const Layout& other) const {
    return std::ranges::equal(columns(), other.columns(), [](const Column& a, const Column& b) {
        // Exact comparison is enough, since add() has lowered the names' capitals.
        return a.name() == b.name() && a.type() == b.type();
    });
}

} // namespace quorvane::table
