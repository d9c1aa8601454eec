#pragma once

#include "table/table.h"

#include <QString>

namespace quorvane::catalogs {

enum class Position { AtStart, Anywhere };

/// Which rows of a catalog a search can reach. An empty filter takes them all.
struct Scope {
    table::Filter always;
    table::Filter atOpening; ///< narrows the list shown before anything is typed
    table::Filter atStart;   ///< narrows a search by the beginning of the text
};

/// Narrows a catalog with every keystroke. The searched columns are read once and kept side by side in capitals
/// without accents, so a keystroke reads no file. Lists are in stored order, rows flagged as deleted included.
class CatalogSearch {
public:
    using Records = std::vector<table::RecordNumber>;

    CatalogSearch(const table::Table& catalog, const std::vector<table::Column>& columns, const Scope& scope = {});

    [[nodiscard]] const Records& atOpening() const { return atOpening_; }

    /// The rows in which the `field`-th searched column has the text, whatever its case, accents and outer blanks.
    /// A blank text finds them all.
    [[nodiscard]] Records find(std::size_t field, const QString& typed, Position position) const;

private:
    /// The cells of one column, each ended by a line feed, which nobody can type.
    struct Texts {
        std::string joined;
        std::vector<std::uint32_t> starts{0}; ///< of each cell, and the end of the last
    };

    [[nodiscard]] Records beginningWith(const Texts& texts, std::string_view sought) const;
    [[nodiscard]] Records containing(const Texts& texts, std::string_view sought) const;

    Records records_;
    Records atOpening_;
    std::vector<bool> reachedAtStart_;
    std::vector<Texts> columns_;
};

} // namespace quorvane::catalogs
