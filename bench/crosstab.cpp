// Deaths by age class and sex, in one department and one year.

#include "bench/harness/installation.h"
#include "bench/harness/sqlite.h"
#include "reports/crosstabs/counts.h"
#include "table/cells.h"

namespace quorvane::bench {
namespace {

/// Tells one cell from another, so that equal sums of these mean equal tables.
std::uint64_t weighted(std::int64_t deaths, std::int64_t ageClass, std::int64_t sex) {
    // Three deaths in class 2 with sex 1 give 3 * 2001 = 6003. The factor 1000 keeps class and sex
    // apart while the sex code stays below 1000.
    return static_cast<std::uint64_t>(deaths * (1000 * ageClass + sex));
}

// The class number is the row's position plus one, so the rows must come in the order of `norden`
// for this sum to match the one from SQL. The sex is the column's code, which must be numeric or
// std::stoi throws.
std::uint64_t checksum(const reports::Counts& counts) {
    std::uint64_t sum = 0;
    for (std::size_t row = 0; row < counts.rows.size(); ++row) {
        for (std::size_t column = 0; column < counts.columns.size(); ++column)
            sum +=
                weighted(counts.rows[row].cells[column], std::int64_t(row) + 1, std::stoi(counts.columns[column].code));
    }
    return sum;
}

void crosstab(const Bench& bench) {
    const site::Site site = installationWith(bench, site::deaths);
    const reports::Generator generator = reports::deathsGenerator();
    const reports::Query query{.valuefilas = 1,
                               .valuecolumnas = 7,
                               .period = reports::Period::yearUpTo(site.today()),
                               .placeSelector = 3,
                               .place = {{"01"}}};
    // Kept outside the lambdas: the timed run fills it, and the checksum reads it afterwards, off
    // the clock.
    reports::Counts counts;
    const Side ours{.run = [&] { counts = reports::count(site, generator, query); },
                    .result = [&] { return checksum(counts); }};
    // The plain read gives no result, so here the times alone are compared. The check of the
    // figures comes with the SQLite side below.
    bench.compare("crosstab", ours, plainRead(site.open(site::defunciones).path()));

    Sqlite sqlite(bench.directory() / "yardstick.db");
    sqlite.load("defunciones", site.open(site::defunciones));
    sqlite.load("rangoedades", site.open(site::rangoedades));
    const std::string first = table::formatDate(text::toStored(query.period.first()));
    const std::string last = table::formatDate(text::toStored(query.period.last()));
    std::uint64_t sum = 0;
    const auto groupBy = [&] {
        // The inner query first folds the deaths into one row per age and sex, so the join on age
        // ranges handles few rows. An age counts in years only where da32tiem is '1'; with '2',
        // '3' or '4' it becomes 0.
        Statement cells = sqlite.prepare(R"(
            select sum(deaths), norden, da31sexo
            from (select count(*) deaths, case da32tiem when '1' then da32edad else 0 end years, da31sexo
                  from defunciones
                  where lf51dpto = '01' and lf56fecha between ? and ? and da32tiem in ('1', '2', '3', '4')
                  group by years, da31sexo)
            join rangoedades on years between edadinicia and edadfin
            group by norden, da31sexo)");
        cells.bind(1, first).bind(2, last);
        // Starts again from zero in each run, or the second run would give twice the sum and the
        // sides would disagree.
        for (sum = 0; cells.step();)
            sum += weighted(cells.integer(0), cells.integer(1), cells.integer(2));
    };
    bench.compare("crosstab-sqlite", ours, {.run = groupBy, .result = [&] { return sum; }});
}

const Benchmark crossTabulating("crosstab", crosstab);

} // namespace
} // namespace quorvane::bench
