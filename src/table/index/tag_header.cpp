/*
 * Translates between the 1024 header bytes of a tree and a TagHeader. Reading first refuses
 * impossible sizes and options, then tries to parse the key's text; when that gives no usable key,
 * the shape is still filled in, with a guessed padding, so that the tree can be walked. Tags and
 * the directory are written by one helper.
 */
#include "table/index/tag_header.h"

#include "table/index/key_text.h"

namespace quorvane::table {
namespace {

constexpr std::size_t keySizeAt = 12, optionsAt = 14, signatureAt = 15, collationAt = 494, descendingAt = 502;
constexpr std::size_t conditionAt = 504, conditionLengthAt = 506, textLengthAt = 510, textAt = 512;
constexpr char plainOptions = 0x60, directoryOptions = '\xE0';

std::string headerBytes(PageOffset root, std::size_t keySize, char options, const std::string& text) {
    std::string bytes(textAt, '\0');
    putLittle(bytes.data(), 4, root);
    putLittle(&bytes[keySizeAt], 2, keySize);
    bytes[optionsAt] = options;
    bytes[signatureAt] = 1;
    // Lengths count the closing zero, which resize() supplies. After a text of 6 letters the empty
    // condition starts at 7, with length 1.
    putLittle(&bytes[conditionAt], 2, text.size() + 1);
    putLittle(&bytes[conditionLengthAt], 2, 1);
    putLittle(&bytes[textLengthAt], 2, text.size() + 1);
    bytes += text;
    bytes.resize(TagHeader::size);
    return bytes;
}

/// The file does not say whether a key is text. Functions and joins give text; a lone name is a column's, perhaps
/// cut to ten letters.
char guessPadding(std::string_view text, std::size_t keySize, const Layout& layout) {
    if (text.find_first_of("(+") != std::string_view::npos)
        return ' ';
    const auto column = layout.findColumn(text.substr(0, 10));
    // Leaves store keys without padding, so a wrong guess would unpack them wrongly. For a name
    // that is no column, size 8 gives zero and size 12 a blank.
    return (column ? column->type() == Type::Text : keySize != 4 && keySize != 8) ? ' ' : '\0';
}

} // namespace

TagHeader TagHeader::read(File& cdx, PageOffset offset, const Layout& layout) {
    const std::string bytes = readExactly(cdx, offset, size);
    const std::size_t keySize = getLittle(&bytes[keySizeAt], 2);
    if (keySize == 0 || keySize > KeyShape::longest || (bytes[optionsAt] & plainOptions) != plainOptions)
        throw Error(Error::Kind::Damaged, cdx.path(), "su cabecera no es la de un índice");

    const std::string_view text = bytes.c_str() + textAt;
    TagHeader header{.root = static_cast<PageOffset>(getLittle(bytes.data(), 4)),
                     .key = parseKeyText(text, layout),
                     .descending = bytes[descendingAt] != 0};
    // Keys computed with another size or collation would not match the stored entries, so the
    // expression is given up.
    if (header.key && (header.key->size() != keySize || bytes[collationAt] != '\0'))
        header.key.reset();
    header.shape = header.key ? shapeOf(*header.key) : KeyShape{keySize, guessPadding(text, keySize, layout)};
    // Reading accepts further option bits, as 0xE0 & 0x60 is 0x60, but any such bit makes the tag
    // not plain.
    header.plain = header.key && !header.descending && bytes[optionsAt] == plainOptions;
    return header;
}

std::string TagHeader::bytesFor(const KeyExpression& key, PageOffset root) {
    return headerBytes(root, key.size(), plainOptions, keyText(key));
}

std::string TagHeader::bytesForDirectory(PageOffset root) {
    return headerBytes(root, directoryShape.size, directoryOptions, "");
}

KeyShape shapeOf(const KeyExpression& key) {
    return {key.size(), key.textual() ? ' ' : '\0'};
}

} // namespace quorvane::table
