#pragma once

#include "output/report.h"
#include "table/row.h"

#include <span>

namespace quorvane::reports {

using Columns = std::vector<output::Column>;

/// How the deaths of one row are spread over its columns.
struct Counter {
    /// The columns that it fills. A work table may hold them in another order, leave some out, or add others that
    /// stay at 0.
    Columns columns;
    /// Adds a death to a row's counts, which stand in the order of `columns`. Some deaths fit no column.
    void (*count)(const table::RowView& death, std::span<qint64> counts) = nullptr;
    /// How those columns are printed, their totals first.
    std::vector<output::PrintedColumn> printed;
    /// Explains heads that are abbreviated.
    QString legend;
};

/// A count column of the usual width.
output::Column countColumn(const QString& name);

/// `E_IGNORA`, `E_IGNORAM`, `E_IGNORAH` and `totindet`: the deaths of unstated age, the women and the men among them,
/// and those of a stated age that are neither a man's nor a woman's.
Columns unstatedColumns();

/// The 39 age-sex columns: all deaths, men and women for each of 13 age groups.
Columns ageSexColumns();
/// Fills those and the unstated columns.
Counter byAgeAndSex();

/// `E_10_14` to `E_50_MAS`.
Columns maternalAgeColumns();
/// Fills those and `E_IGNORA`, which here takes the indeterminate sex too.
Counter byMaternalAge();

/// `E_EstSalud` to `E_otro`.
Columns statedSiteColumns();
/// Fills those and `E_ignor`.
Counter bySiteOfOccurrence();

/// `E_01` to `E_12`.
Columns monthColumns();
/// Fills `E_00`, for the deaths without a date, and then those.
Counter byMonth(bool printingUndated);

/// `E_Ccerti` and `E_Scerti`.
Counter byCertification();

/// Whether the sex is indeterminate or the age not stated.
bool lacksSexOrAge(const table::RowView& death);

/// The same columns behind one that prints their sum.
std::vector<output::PrintedColumn> withTotal(std::vector<output::PrintedColumn> printed);

/// The lists one after another.
Columns joined(std::initializer_list<Columns> lists);

} // namespace quorvane::reports
