/*
 * Finds descriptions by code in the catalog tables, turning a typed answer into the stored form of
 * the key first.
 */
#include "catalogs/answers.h"

namespace quorvane::catalogs {

std::optional<QString> lookUp(const table::Table& catalog, const table::Tag& tag, const QString& key,
                              const table::Column& name) {
    // A blank key is not sought at all, so a row with a blank code cannot answer for it.
    const auto row = key.trimmed().isEmpty() ? std::nullopt : catalog.find(tag, text::toStored(key));
    return row ? std::optional(text::trimmed(*row, name)) : std::nullopt;
}

// Only the address of the declaration is kept, so it must outlive this object.
Answers::Answers(const site::Site& site, const site::CodeTable& declared)
    : declared_(&declared), table_(site.open(declared)) {}

std::optional<QString> Answers::describe(const QString& typed) const {
    QString code = typed.trimmed();
    // "3" becomes "03"; a blank is left blank, since padding would turn it into a code.
    if (declared_->code.width() == 2 && !code.isEmpty())
        code = text::zeroPadded(code, 2);
    return lookUp(table_, declared_->byCode, code, declared_->description);
}

std::vector<Answers::Answer> Answers::all() const {
    std::vector<Answer> answers;
    table_.scan([&](const table::RowView& row) {
        answers.push_back({text::trimmed(row, declared_->code), text::trimmed(row, declared_->description)});
    });
    return answers;
}

} // namespace quorvane::catalogs
