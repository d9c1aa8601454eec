#pragma once

#include "exchange/progress.h"
#include "table/table.h"

namespace quorvane::exchange {

/// The rows of a table that came out of an archive, in its own layout, read as those of the declared table that it
/// claims to be. Its widths may differ from ours as long as the values fit. What is wrong with it is a table::Error.
class ArrivedRows {
public:
    enum class Columns {
        Same,    ///< the declared names and types, in order
        AtLeast, ///< each declared name with its type, among any others
    };

    /// `file` is the one that an Error names.
    ArrivedRows(const table::Layout& theirs, const table::Schema& declared, Columns columns,
                const std::filesystem::path& file);

    /// The row in the declared layout, every cell readable, memos blank. Good until the next call.
    const table::RowView& asDeclared(const table::RowView& row);

private:
    void checkCells(const table::RowView& row) const;

    bool asItIs_;
    std::vector<std::pair<table::Column, table::Column>> theirsAndOurs_;
    std::vector<table::Column> parsed_; ///< those of their columns in which not just any bytes will do
    table::Row converted_;
};

/// A table file that came out of an archive, read as the declared table that it claims to be.
class ArrivedTable {
public:
    using Columns = ArrivedRows::Columns;

    ArrivedTable(const std::filesystem::path& file, const table::Schema& declared, Columns columns,
                 table::FileSystem& files);

    /// Visits each row that is not deleted, in the declared layout, every cell readable. No memo file travels in an
    /// archive, so memos are blank.
    void scan(const Progress& progress, Stage stage, const std::function<void(const table::RowView&)>& visit) const;

    [[noreturn]] void refuse(const std::string& detail) const;
    /// Its rows, deleted ones too.
    std::uint64_t size() const { return table_.size(); }

private:
    table::Table table_;
    const table::Schema& declared_;
    Columns columns_;
};

} // namespace quorvane::exchange
