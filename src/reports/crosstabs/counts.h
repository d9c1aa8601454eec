#pragma once

#include "reports/crosstabs/classifier.h"
#include "reports/crosstabs/generator.h"
#include "reports/crosstabs/query.h"

namespace quorvane::reports {

constexpr std::size_t mostColumnClasses = 40;

/// The figures of one run. A record counts once in every class that holds it, so the rows need not add up to the first.
struct Counts {
    struct Line {
        QString label;
        /// One for each column class.
        std::vector<qint64> cells;

        qint64 total() const;
    };

    std::vector<Class> columns;
    /// The records of each column class, whatever their row class.
    Line all;
    std::vector<Line> rows;
    /// Of deaths only: what the rows leave of `all`. Overlapping row classes can make it negative.
    std::optional<Line> notRecorded;
};

/// Counts in one pass over the register, which clerks may go on writing to. A table that cannot be read, or that has
/// too many classes for the columns, throws `table::Error`.
Counts count(const site::Site& site, const Generator& generator, const Query& query);

} // namespace quorvane::reports
