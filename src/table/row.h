#pragma once

#include "table/date.h"
#include "table/encoding.h"
#include "table/layout.h"

#include <concepts>
#include <functional>
#include <map>

namespace quorvane::table {

/// Where a row's long texts are kept.
class MemoSource {
public:
    /// The text of a memo column whose cell holds `cell`.
    virtual std::string_view memo(const Column& column, std::string_view cell) const = 0;

protected:
    ~MemoSource() = default;
};

/// Reads a row that something else owns; like the texts it gives, it is good until that owner moves on. A Row is a
/// RowView, so a function that only reads takes `const RowView&`.
///
/// Asking a column for what its type cannot give, or reading a garbled cell, throws an Error.
class RowView {
public:
    RowView(const Layout& layout, const char* bytes, RecordNumber record, const MemoSource* memos)
        : layout_(&layout), bytes_(bytes), record_(record), memos_(memos) {}

    /// The cell as stored, at its full width.
    std::string_view raw(const Column& column) const {
        if (column.offset() + column.width() > layout_->rowSize())
            refuse(column);
        return {bytes_ + column.offset(), column.width()};
    }
    /// A text cell without its trailing blanks, or the whole of a memo. Windows-1252.
    std::string_view text(const Column& column) const {
        return column.type() == Type::Memo ? memos_->memo(column, raw(column)) : trimRight(raw(column));
    }
    /// Without leading blanks either.
    std::string_view trimmed(const Column& column) const { return trim(text(column)); }
    bool blank(const Column& column) const { return text(column).empty(); }

    /// 0 for a blank cell.
    double number(const Column& column) const;
    /// The number without its decimals.
    std::int64_t integer(const Column& column) const;
    Date date(const Column& column) const;
    /// False for a blank cell.
    bool logical(const Column& column) const;

    bool deleted() const { return bytes_[0] == '*'; }
    /// Where the row was read from; 0 for one that was made new.
    RecordNumber record() const { return record_; }
    const Layout& layout() const { return *layout_; }
    std::string_view bytes() const { return {bytes_, layout_->rowSize()}; }

    /// Whether every cell and the deletion mark are equal.
    bool operator==(const RowView& other) const;

protected:
    [[noreturn]] void refuse(const Column& column) const;

private:
    [[noreturn]] void garbled(const Column& column) const;

    const Layout* layout_;
    const char* bytes_;
    RecordNumber record_;
    const MemoSource* memos_;
};

/// A row of its own, to keep or to change. Changing it changes no table until it is appended or saved.
class Row final : public RowView, private MemoSource {
public:
    /// A blank row.
    explicit Row(const Layout& layout);
    Row(const RowView& view);
    Row(const Row& other) : Row(static_cast<const RowView&>(other)) {}
    Row(Row&& other) noexcept;
    Row& operator=(Row other) noexcept;

    /// Windows-1252 text, cut to the width of a text column. Other columns take their stored forms ("12.5",
    /// "20240131", "T"), and an empty text clears any column.
    Row& set(const Column& column, std::string_view text);
    /// Rounded to the column's decimals. A number too wide for the column is an Error.
    Row& set(const Column& column, double number);
    Row& set(const Column& column, std::integral auto number) { return setInteger(column, number); }
    /// An impossible date is an Error.
    Row& set(const Column& column, Date date);
    Row& set(const Column& column, bool value);
    Row& set(const Column& column, const char* text) { return set(column, std::string_view(text)); }
    Row& set(const Column& column, char letter) { return set(column, std::string_view(&letter, 1)); }
    Row& clear(const Column& column);
    Row& setDeleted(bool deleted = true);

    /// Takes the value of a cell of any other row of the same type. Nothing is cut: what does not fit is an Error.
    Row& copy(const Column& column, const RowView& from, const Column& fromColumn);
    Row& copy(const Column& column, const RowView& from) { return copy(column, from, column); }

private:
    std::string_view memo(const Column& column, std::string_view cell) const override;
    Row& setInteger(const Column& column, std::int64_t number);
    Row& setDigits(const Column& column, std::string_view digits);
    Row& put(const Column& column, std::string_view bytes);
    [[noreturn]] void doesNotFit(const Column& column, std::string_view value) const;
    void pointAtOwn(RecordNumber record);

    Layout ownLayout_;
    std::string ownBytes_;
    std::map<std::size_t, std::string> ownMemos_; ///< by the column's offset
};

/// Chooses rows. Where one is optional, an empty Filter takes them all.
using Filter = std::function<bool(const RowView&)>;

} // namespace quorvane::table
