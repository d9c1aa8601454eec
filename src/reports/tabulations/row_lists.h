#pragma once

#include "reports/tabulations/counters.h"

namespace quorvane::site {
class Declaration;
}

namespace quorvane::reports {

/// A table whose rows become those of `Lista667`, and the way from a basic cause to one of them.
struct RowList {
    const site::Declaration* table = nullptr;
    /// Copied by name; one that the table lacks stays blank.
    Columns columns;
    /// The column that orders the rows and by which a death finds its own.
    QString key;
    /// The key for a basic cause and a sex code; empty when there is none.
    std::string_view (*keyOf)(std::string_view cause, std::string_view sex) = nullptr;
    /// When given, only the rows of this `capi_cod` are listed, and only causes of that chapter are counted.
    std::string_view chapter;

    std::vector<output::PrintedColumn> labels;
    QStringList sectionBy;
};

RowList list667Rows();
RowList chapterRows();
/// The groups of one chapter, or of all.
RowList groupRows(std::string_view chapter = {});
RowList categoryRows();
RowList maternalCategoryRows();

} // namespace quorvane::reports
