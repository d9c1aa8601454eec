#pragma once

#include "table/row.h"

namespace quorvane::table {

/// What a tag orders rows by: a column, or texts joined with `+`.
///
///     fecregistr        coddisa + codred        upper(trimmed(nombre))        ptodig + asText(numenvio, 4)
class KeyExpression {
public:
    struct Part {
        Column column;
        std::size_t width = 0;
        bool trimmed = false;
        bool upper = false;
        bool asText = false;

        bool operator==(const Part&) const = default;
    };

    KeyExpression() = default;
    /// A text column at its full width, or a date, number or logical column by its value.
    KeyExpression(const Column& column) : parts_{{.column = column, .width = column.width()}} {}
    explicit KeyExpression(std::vector<Part> parts) : parts_(std::move(parts)) {}

    const std::vector<Part>& parts() const { return parts_; }
    /// Whether keys are texts, padded with blanks, rather than dates or numbers.
    bool textual() const;
    /// The size of every key.
    std::size_t size() const;
    /// Writes the row's key, size() bytes. Keys compare as unsigned bytes.
    void write(const RowView& row, char* key) const;
    std::string of(const RowView& row) const;

    bool operator==(const KeyExpression&) const = default;

private:
    std::vector<Part> parts_;
};

KeyExpression operator+(const KeyExpression& left, const KeyExpression& right);
/// Without leading and trailing blanks; what is joined to it follows directly.
KeyExpression trimmed(const Column& column);
KeyExpression upper(const KeyExpression& expression);
/// A number right-aligned in `width` characters, without decimals.
KeyExpression asText(const Column& number, std::size_t width);
/// A date as YYYYMMDD, or a number right-aligned in its column's width.
KeyExpression asText(const Column& column);

/// A named order of a table, kept in its index file. Rows of equal keys stand in stored order.
class Tag {
public:
    /// The name has at most ten characters, and is kept in upper case.
    Tag(std::string_view name, KeyExpression key) : name_(toUpper(name)), key_(std::move(key)) {}

    const std::string& name() const { return name_; }
    const KeyExpression& key() const { return key_; }

    bool operator==(const Tag&) const = default;

private:
    std::string name_;
    KeyExpression key_;
};

/// A value to seek in a tag: Windows-1252 text (already trimmed or upper-cased, if the tag is), a date or a number.
class Key {
public:
    Key(std::string_view text) : bytes_(text) {}
    Key(std::string text) : bytes_(std::move(text)) {}
    Key(const char* text) : bytes_(text) {}
    Key(Date date) : Key(date.dayNumber()) {}
    Key(double number);
    Key(std::integral auto number) : Key(static_cast<double>(number)) {}

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace quorvane::table
