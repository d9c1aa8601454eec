#pragma once

#include "table/column.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::table {

/// The columns of a table, in order. Cheap to copy.
class Layout {
public:
    /// `file` is what an Error about one of its rows names.
    explicit Layout(std::filesystem::path file = {});

    /// Each adds a column at the end. A name has at most ten characters.
    Column text(std::string_view name, std::size_t width) { return add(name, Type::Text, width); }
    Column number(std::string_view name, std::size_t width, int decimals = 0) {
        return add(name, Type::Number, width, decimals);
    }
    Column date(std::string_view name) { return add(name, Type::Date, 8); }
    Column logical(std::string_view name) { return add(name, Type::Logical, 1); }
    Column memo(std::string_view name) { return add(name, Type::Memo, 4); }
    Column add(std::string_view name, Type type, std::size_t width, int decimals = 0);

    const std::vector<Column>& columns() const { return data_->columns; }
    const std::vector<Column>& memoColumns() const { return data_->memoColumns; }
    /// By name, in any case. Resolve a column once, not for each row.
    std::optional<Column> findColumn(std::string_view name) const;
    /// The same, but a missing column is an Error.
    Column column(std::string_view name) const;

    const std::filesystem::path& file() const { return data_->file; }
    /// The bytes of a row with nothing in it: the deletion mark, then every cell.
    std::string_view blankRow() const { return data_->blankRow; }
    std::size_t rowSize() const { return data_->blankRow.size(); }

    /// Whether the columns are the same in every respect, so that the handles of one serve the other.
    bool operator==(const Layout& other) const { return data_ == other.data_ || columns() == other.columns(); }
    /// Whether names and types are the same, in order, whatever the widths.
    bool sameNamesAndTypes(const Layout& other) const;

private:
    struct Data {
        std::filesystem::path file;
        std::vector<Column> columns;
        std::vector<Column> memoColumns;
        std::string blankRow = " ";
    };
    std::shared_ptr<Data> data_;
};

} // namespace quorvane::table
