#include "exchange/arrived_table.h"

namespace quorvane::exchange {

using table::Error;
using table::Type;

ArrivedTable::ArrivedTable(const std::filesystem::path& file, const table::Schema& declared, Columns columns,
                           table::FileSystem& files)
    : table_(table::Table::open(file, files)), declared_(declared) {
    if (columns == Columns::Same && !table_.layout().sameNamesAndTypes(declared))
        throw Error(Error::Kind::Mismatch, file, "sus columnas no son las de " + declared.name());
    for (const table::Column& ours : declared.columns()) {
        const auto theirs = table_.layout().findColumn(ours.name());
        if (!theirs || theirs->type() != ours.type())
            throw Error(Error::Kind::Mismatch, file, "falta la columna " + std::string(ours.name()));
        if (ours.type() == Type::Memo)
            continue;
        theirsAndOurs_.emplace_back(*theirs, ours);
        if (ours.type() != Type::Text)
            parsed_.push_back(*theirs);
    }
}

void ArrivedTable::scan(const Progress& progress, Stage stage,
                        const std::function<void(const table::RowView&)>& visit) const {
    const bool asItIs = table_.layout() == declared_ && declared_.memoColumns().empty();
    Meter meter(progress, stage, table_.size());
    table::Row converted(declared_);
    table_.scan([&](const table::RowView& row) {
        checkCells(row);
        if (!asItIs)
            for (const auto& [theirs, ours] : theirsAndOurs_)
                converted.copy(ours, row, theirs);
        visit(asItIs ? row : converted);
        meter.advance();
    });
}

void ArrivedTable::refuse(const std::string& detail) const {
    throw Error(Error::Kind::Damaged, table_.path(), detail);
}

// Reading a garbled cell is what throws.
void ArrivedTable::checkCells(const table::RowView& row) const {
    for (const table::Column& column : parsed_) {
        if (column.type() == Type::Number)
            row.number(column);
        else if (column.type() == Type::Date)
            row.date(column);
        else
            row.logical(column);
    }
}

} // namespace quorvane::exchange
