/*
 * Reads, checks and creates .dbf headers. declaredRows() judges the fixed 32 bytes first, and
 * reading and parsing rely on its limits before they use the declared sizes. Header::parse() then
 * builds the layout from the column descriptors, while Stamp reads and rewrites just the fields
 * that change. requireRows() brings both together, comparing the stamp's count with what the file
 * really holds.
 */
#include "table/storage/header.h"

#include "table/table.h"

#include <algorithm>
#include <chrono>

namespace quorvane::table {
namespace {

constexpr std::size_t fixedSize = 32;
// The count directly follows the three date bytes, and the flags the eight of the edition;
// Stamp::patches() depends on this to write each pair as one piece.
constexpr std::size_t dateAt = 1, countAt = 4, firstRowAt = 8, rowSizeAt = 10, turnAt = 16, editionAt = 20,
                      flagsAt = 28, codePageAt = 29;
constexpr char hasIndex = 0x01, hasMemo = 0x02, windows1252 = 0x03;
// The order matters: emptyTable() writes the first of these, and declaredRows() accepts any of
// them.
constexpr std::string_view knownVersions = "\x30\x31\x03\xF5";

constexpr std::size_t descriptorSize = 32;
constexpr std::size_t typeAt = 11, positionAt = 12, widthAt = 16, decimalsAt = 17;
constexpr char lastDescriptor = 0x0D;
constexpr std::size_t linkSize = 263;
constexpr std::size_t mostColumns = 255;

std::string today() {
    // The day is taken in UTC, and the year keeps two digits: 2024 is stored as 24.
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    return {char(int(date.year()) % 100), char(unsigned(date.month())), char(unsigned(date.day()))};
}

void addColumn(Layout& layout, std::string_view descriptor) {
    // A name that fills its 11 bytes has no closing zero, hence the min().
    const std::string_view name = descriptor.substr(0, std::min(descriptor.find('\0'), typeAt));
    const Type type = descriptor[typeAt] == 'F' ? Type::Number : Type{descriptor[typeAt]};
    if (type == Type::Text) // a wide text keeps the high byte of its width in place of the decimals
        layout.add(name, type, getLittle(&descriptor[widthAt], 2));
    else
        layout.add(name, type, getLittle(&descriptor[widthAt], 1),
                   static_cast<int>(getLittle(&descriptor[decimalsAt], 1)));
}

std::string descriptorOf(const Column& column) {
    std::string descriptor = toUpper(column.name());
    descriptor.resize(descriptorSize);
    descriptor[typeAt] = static_cast<char>(column.type());
    putLittle(&descriptor[positionAt], 4, column.offset());
    // The decimals land in the byte after the width: width 10 with 2 decimals gives 0A 02. A text
    // 300 wide gives 2C 01, which addColumn() reads back as one number.
    putLittle(&descriptor[widthAt], 2, column.width() | column.decimals() << 8);
    return descriptor;
}

} // namespace

std::uint64_t DeclaredRows::size() const {
    // With rows from 328, 10 rows of 20 bytes and the one-byte end mark, this gives 529.
    return firstAt + count * rowSize + Header::endMark.size();
}

std::optional<DeclaredRows> declaredRows(std::string_view header) {
    if (header.size() < fixedSize || knownVersions.find(header[0]) == std::string_view::npos)
        return std::nullopt;
    const DeclaredRows rows{.firstAt = getLittle(&header[firstRowAt], 2),
                            .rowSize = getLittle(&header[rowSizeAt], 2),
                            .count = getLittle(&header[countAt], 4)};
    // The smallest header holds the fixed part, one descriptor and the closing byte, so rows start
    // at 65 or later; the smallest row is a deletion mark and one byte.
    if (rows.firstAt <= fixedSize + descriptorSize || rows.rowSize < 2 || rows.size() > fileSizeLimit)
        return std::nullopt;
    return rows;
}

std::optional<std::uint64_t> accountedSize(std::string_view header) {
    const auto rows = declaredRows(header);
    return rows ? std::optional(rows->size()) : std::nullopt;
}

Stamp Stamp::read(File& dbf) {
    std::array<char, fixedSize> bytes;
    readExactly(dbf, 0, bytes);
    return {.count = static_cast<RecordNumber>(getLittle(&bytes[countAt], 4)),
            .turn = static_cast<std::uint32_t>(getLittle(&bytes[turnAt], 4)),
            .edition = getLittle(&bytes[editionAt], 8),
            .indexed = (bytes[flagsAt] & hasIndex) != 0};
}

std::vector<Patch> Stamp::patches(File& dbf) const {
    // The flags byte is read back so that its other bits, such as the memo flag, survive.
    const char flags = static_cast<char>((readExactly(dbf, flagsAt, 1)[0] & ~hasIndex) | (indexed ? hasIndex : 0));
    return {{dateAt, today() + little(4, count)}, {editionAt, little(8, edition) + flags}};
}

void Stamp::writeTurn(File& dbf) const {
    dbf.write(turnAt, little(4, turn));
}

Header Header::read(File& dbf) {
    const std::string fixed = readExactly(dbf, 0, fixedSize);
    // Implausible bytes go to parse() just for its Error. Past this point the first row lies
    // beyond 64, so the subtraction below cannot wrap.
    if (!accountedSize(fixed))
        return parse(fixed, dbf.path());
    return parse(fixed + readExactly(dbf, fixedSize, getLittle(&fixed[firstRowAt], 2) - fixedSize), dbf.path());
}

Header Header::parse(std::string_view bytes, const std::filesystem::path& file) {
    const auto notATable = [&] { return Error(Error::Kind::Damaged, file, "su cabecera no es la de una tabla"); };
    if (!accountedSize(bytes))
        throw notATable();

    Header header{.layout = Layout(file), .firstRow = getLittle(&bytes[firstRowAt], 2)};
    if (bytes.size() < header.firstRow)
        throw notATable();
    for (std::string_view rest = bytes.substr(fixedSize, header.firstRow - fixedSize); rest[0] != lastDescriptor;
         rest.remove_prefix(descriptorSize)) {
        // At least one byte must remain after this descriptor, so that the loop's next look at
        // rest[0] stays within the header.
        if (rest.size() <= descriptorSize)
            throw notATable();
        addColumn(header.layout, rest.substr(0, descriptorSize));
    }
    // Catches descriptors that disagree with the declared row: columns of 2 and 2, with the
    // deletion mark, must make 5.
    if (header.layout.rowSize() != getLittle(&bytes[rowSizeAt], 2))
        throw notATable();
    return header;
}

Layout declaredLayout(std::string_view header, const std::filesystem::path& file) {
    return Header::parse(header, file).layout;
}

std::string Header::emptyTable(const Layout& layout, const std::filesystem::path& file) {
    if (layout.columns().empty() || layout.columns().size() > mostColumns)
        throw Error(Error::Kind::Mismatch, file, "una tabla lleva de 1 a 255 columnas");

    std::string bytes = knownVersions[0] + today();
    // Fills with zeros, so the count, turn and edition start at 0.
    bytes.resize(fixedSize);
    for (const Column& column : layout.columns()) {
        if (std::string_view("CNDLM").find(static_cast<char>(column.type())) == std::string_view::npos)
            throw Error(Error::Kind::Mismatch, file, "no se admite el tipo de la columna " + toUtf8(column.name()));
        bytes += descriptorOf(column);
    }
    bytes += lastDescriptor;
    bytes.append(linkSize, '\0');
    // Set before the end mark is added, so the first row will take the mark's place. Even 255
    // columns give 8456, which fits two bytes.
    putLittle(&bytes[firstRowAt], 2, bytes.size());
    putLittle(&bytes[rowSizeAt], 2, layout.rowSize());
    bytes[flagsAt] = layout.memoColumns().empty() ? '\0' : hasMemo;
    bytes[codePageAt] = windows1252;
    return bytes.append(endMark);
}

void Header::requireRows(File& dbf, const Stamp& stamp) const {
    // A missing end mark is tolerated; a missing part of a row is not.
    if (dbf.size() < endOf(stamp.count))
        throw Error(Error::Kind::Damaged, dbf.path(), "le faltan registros");
    // A count that is too low would hide rows, and the next append would write over them.
    std::array<char, 1> next{};
    // With rows from 328 and 10 rows of 20 bytes, this looks at byte 528. Nothing there, at the
    // end of the file, passes.
    if (stamp.edition != 0 && dbf.read(endOf(stamp.count), next) == 1 && DeclaredRows::readable(next[0]))
        throw Error(Error::Kind::Damaged, dbf.path(), "tiene más registros de los que declara");
}

} // namespace quorvane::table
