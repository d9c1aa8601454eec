/*
 * Reads a foreign table as rows of a declared one. ArrivedTable opens the file and, for a scan,
 * makes an ArrivedRows, which pairs the columns by name and type once. Each row visited then has
 * its cells checked and, unless it can pass as it is, is copied into one reused row before the
 * visitor sees it.
 */
#include "exchange/arrived_table.h"

namespace quorvane::exchange {

using table::Error;
using table::Type;

// A row may pass untouched only if the layouts are equal and no memo is declared, because a memo
// cell would refer to a file that did not travel.
ArrivedRows::ArrivedRows(const table::Layout& theirs, const table::Schema& declared, Columns columns,
                         const std::filesystem::path& file)
    : asItIs_(theirs == declared && declared.memoColumns().empty()), converted_(declared) {
    if (columns == Columns::Same && !theirs.sameNamesAndTypes(declared))
        throw Error(Error::Kind::Mismatch, file, "sus columnas no son las de " + declared.name());
    for (const table::Column& ours : declared.columns()) {
        const auto column = theirs.findColumn(ours.name());
        if (!column || column->type() != ours.type())
            throw Error(Error::Kind::Mismatch, file, "falta la columna " + std::string(ours.name()));
        // A memo column must be present with its type, but it is not paired, so nothing is ever
        // copied into its cell.
        if (ours.type() == Type::Memo)
            continue;
        theirsAndOurs_.emplace_back(*column, ours);
        if (ours.type() != Type::Text)
            parsed_.push_back(*column);
    }
}

const table::RowView& ArrivedRows::asDeclared(const table::RowView& row) {
    checkCells(row);
    if (asItIs_)
        return row;
    for (const auto& [theirs, ours] : theirsAndOurs_)
        converted_.copy(ours, row, theirs);
    return converted_;
}

// Reading a garbled cell is what throws.
void ArrivedRows::checkCells(const table::RowView& row) const {
    for (const table::Column& column : parsed_) {
        if (column.type() == Type::Number)
            row.number(column);
        else if (column.type() == Type::Date)
            row.date(column);
        else
            row.logical(column);
    }
}

ArrivedTable::ArrivedTable(const std::filesystem::path& file, const table::Schema& declared, Columns columns,
                           table::FileSystem& files)
    : table_(table::Table::open(file, files)), declared_(declared), columns_(columns) {
    // Built only for the checks in its constructor: wrong columns throw on opening, not at the
    // first scan.
    const ArrivedRows checked(table_.layout(), declared, columns, file);
}

void ArrivedTable::scan(const Progress& progress, Stage stage,
                        const std::function<void(const table::RowView&)>& visit) const {
    Meter meter(progress, stage, table_.size());
    // A converter for each scan keeps the reused row out of the object, which lets this method be
    // const.
    ArrivedRows rows(table_.layout(), declared_, columns_, table_.path());
    table_.scan([&](const table::RowView& row) {
        visit(rows.asDeclared(row));
        meter.advance();
    });
}

void ArrivedTable::refuse(const std::string& detail) const {
    throw Error(Error::Kind::Damaged, table_.path(), detail);
}

} // namespace quorvane::exchange
