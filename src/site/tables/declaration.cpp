/*
 * Adds to a schema the key that names a row and the list of tags that a reindex skips. Derived
 * tables set both through the protected helpers while their members are initialised.
 */
#include "site/tables/declaration.h"

#include "text/cells.h"
#include "text/stored.h"

#include <QStringList>

namespace quorvane::site {

Declaration::Declaration(std::string_view table) : Schema(table) {}

std::vector<table::Tag> Declaration::reindexedTags() const {
    // A copy is thinned, so the schema's own list keeps the installed tags.
    std::vector<Tag> reindexed = tags();
    for (const Tag& installed : installedTags_)
        std::erase(reindexed, installed);
    return reindexed;
}

QString Declaration::codeOf(const table::RowView& row) const {
    QStringList parts;
    for (const auto& part : rowCode_.parts())
        parts << QString("%1 \"%2\"").arg(text::fromStored(part.column.name()), text::trimmed(row, part.column));
    return parts.join(", ");
}

table::Tag Declaration::codeTag(std::string_view name, KeyExpression key) {
    // Copied before the move below empties it; a second call would replace the code.
    rowCode_ = key;
    return tag(name, std::move(key));
}

table::KeyExpression Declaration::namedBy(KeyExpression key) {
    return rowCode_ = std::move(key);
}

table::Tag Declaration::installedTag(std::string_view name, table::KeyExpression key) {
    // The tag enters both lists: the schema's, and the one that reindexedTags subtracts.
    return installedTags_.emplace_back(tag(name, std::move(key)));
}

RecordTable::RecordTable(std::string_view table) : Declaration(table) {}

} // namespace quorvane::site
