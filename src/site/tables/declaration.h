#pragma once

#include "table/schema.h"

namespace quorvane::site {

/// A table of the data directory. Constructors stand out of line, so that the columns are compiled once.
class Declaration : public table::Schema {
public:
    explicit Declaration(std::string_view table);

    /// The tags that a reindex or a catalog update builds again: all but the installed ones.
    std::vector<Tag> reindexedTags() const;

protected:
    /// Adds a second tag that comes with the installation and that a reindex leaves alone.
    Tag installedTag(std::string_view name, table::KeyExpression key);

private:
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
