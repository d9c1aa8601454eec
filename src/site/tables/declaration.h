#pragma once

#include "table/schema.h"

#include <QString>

namespace quorvane::site {

/// A table of the data directory. Constructors stand out of line, so that the columns are compiled once.
class Declaration : public table::Schema {
public:
    using KeyExpression = table::KeyExpression;

    explicit Declaration(std::string_view table);

    /// The tags that a reindex or a catalog update builds again: all but the installed ones.
    std::vector<Tag> reindexedTags() const;

    /// What names a row of a catalog: its code, or a place's code joined to the codes of the places it lies in. No two
    /// rows may share it, or a look-up would find one of them and a list would show both. Empty where no code names a
    /// row: the records, the logs, the tables of rules.
    const KeyExpression& rowCode() const { return rowCode_; }
    /// The row's code as a clerk reads it: `dstcdpto "01", dstcprov "01", dstcdist "02"`.
    QString codeOf(const table::RowView& row) const;

protected:
    /// Adds the tag that finds a row by its code, which names the row.
    Tag codeTag(std::string_view name, KeyExpression key);
    /// Declares the code that names a row where no tag orders by it.
    KeyExpression namedBy(KeyExpression key);
    /// Adds a second tag that comes with the installation and that a reindex leaves alone.
    Tag installedTag(std::string_view name, KeyExpression key);

private:
    KeyExpression rowCode_;
    std::vector<Tag> installedTags_;
};

/// How a row of either register begins: the key of the site that created it, and its state.
struct RecordTable : Declaration {
    explicit RecordTable(std::string_view table);
    Column coddisa = text("coddisa", 2);
    Column codred = text("codred", 2);
    Column codmicred = text("codmicred", 2);
    Column ptodigi = text("ptodigi", 2);
    Column estado = text("estado", 1);
};

} // namespace quorvane::site
