#include "site/tables/declaration.h"

namespace quorvane::site {

Declaration::Declaration(std::string_view table) : Schema(table) {}

std::vector<table::Tag> Declaration::reindexedTags() const {
    std::vector<Tag> reindexed = tags();
    for (const Tag& installed : installedTags_)
        std::erase(reindexed, installed);
    return reindexed;
}

table::Tag Declaration::installedTag(std::string_view name, table::KeyExpression key) {
    return installedTags_.emplace_back(tag(name, std::move(key)));
}

RecordTable::RecordTable(std::string_view table) : Declaration(table) {}

} // namespace quorvane::site
