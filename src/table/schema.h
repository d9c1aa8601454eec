#pragma once

#include "table/tag.h"

namespace quorvane::table {

/// All that is declared of a table: its name, its columns and its tags. One line for each:
///
///     struct Kutaprov : table::Schema {
///         Kutaprov() : Schema("kutaprov") {}
///         Column prvcdpto = text("prvcdpto", 2);
///         Column prvcprov = text("prvcprov", 2);
///         Tag byCode = tag("PRVCDPTO", prvcdpto + prvcprov);
///     };
///     inline const Kutaprov kutaprov;
class Schema : public Layout {
public:
    using Column = table::Column;
    using Tag = table::Tag;

    /// The table's file without its extension, from the data directory: "kutaprov", "cie10/grupo".
    explicit Schema(std::string_view name) : Layout(std::string(name) + ".dbf"), tableName_(name) {}

    /// Adds a tag.
    Tag tag(std::string_view name, KeyExpression key) { return tags_.emplace_back(name, std::move(key)); }

    const std::string& name() const { return tableName_; }
    const std::vector<Tag>& tags() const { return tags_; }

private:
    std::string tableName_;
    std::vector<Tag> tags_;
};

} // namespace quorvane::table
