#pragma once

#include "exchange/progress.h"
#include "table/table.h"

namespace quorvane::exchange {

/// A table file that came out of an archive, read as the declared table that it claims to be. Its widths may differ
/// from ours as long as the values fit. What is wrong with it is a table::Error.
class ArrivedTable {
public:
    enum class Columns {
        Same,    ///< the declared names and types, in order
        AtLeast, ///< each declared name with its type, among any others
    };

    ArrivedTable(const std::filesystem::path& file, const table::Schema& declared, Columns columns,
                 table::FileSystem& files);

    /// Visits each row that is not deleted, in the declared layout, every cell readable. No memo file travels in an
    /// archive, so memos are blank.
    void scan(const Progress& progress, Stage stage, const std::function<void(const table::RowView&)>& visit) const;

    [[noreturn]] void refuse(const std::string& detail) const;
    /// Its rows, deleted ones too.
    std::uint64_t size() const { return table_.size(); }

private:
    void checkCells(const table::RowView& row) const;

    table::Table table_;
    const table::Schema& declared_;
    std::vector<std::pair<table::Column, table::Column>> theirsAndOurs_;
    std::vector<table::Column> parsed_; ///< those of their columns in which not just any bytes will do
};

} // namespace quorvane::exchange
