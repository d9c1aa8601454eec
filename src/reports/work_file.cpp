/*
 * Copies a work table into a freshly built table file: the schema is derived from the work table's
 * columns, the rows go in as one batch, and the replacement is committed last.
 */
#include "reports/work_file.h"

#include "table/replacement.h"
#include "text/text.h"

namespace quorvane::reports {
namespace {

table::Schema schemaOf(const output::WorkTable& work, const WorkFile& file) {
    table::Schema schema(file.name);
    for (const output::Column& column : work.columns())
        schema.add(column.name.toStdString(), column.type, static_cast<std::size_t>(column.width));
    if (!file.tag.empty()) {
        // The columns join in the order listed, so `tempdist` is keyed by department, then
        // province, then district.
        table::KeyExpression key;
        for (const QString& name : file.key)
            key = key + schema.column(name.toStdString());
        schema.tag(file.tag, key);
    }
    return schema;
}

// Cells and columns are matched by position, which holds because `schemaOf` adds the columns in
// the work table's order.
void fill(table::Table& target, const output::WorkTable& work) {
    const std::vector<table::Column>& columns = target.layout().columns();
    table::Batch batch = target.batch();
    for (const output::Row& cells : work.rows()) {
        table::Row row = target.blankRow();
        for (std::size_t i = 0; i < columns.size(); ++i)
            text::put(row, columns[i], output::shown(cells[i]));
        batch.append(row);
    }
    batch.commit();
}

} // namespace

void leaveBehind(const output::WorkTable& work, const WorkFile& file, const std::filesystem::path& directory) {
    const table::Schema schema = schemaOf(work, file);
    try {
        table::Replacement replacement(directory);
        if (!replacement.take(schema))
            return;
        fill(replacement.fresh(schema), work);
        replacement.commit();
    } catch (const table::Error& error) {
        // A file in use ends the attempt quietly at whichever step it shows; other errors reach
        // the caller.
        if (error.kind() != table::Error::Kind::InUse)
            throw;
    }
}

} // namespace quorvane::reports
