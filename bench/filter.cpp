/*
 * Times a search that is repeated as a name is typed, against a `like` query in SQLite.
 * inventCentres makes a table of invented names, and SQLite gets a copy of it. Our side searches
 * for each longer beginning of the name, lists the matches in a grid and reads the cells of the
 * first rows; the yardstick steps through the matching rowids. Both add up the matches of all
 * keystrokes, and Bench::compare checks that the totals agree.
 */
#include "bench/harness/bench.h"
#include "bench/harness/sqlite.h"
#include "catalogs/catalog_search.h"
#include "forms/desk.h"
#include "forms/row_grid.h"
#include "forms/screen.h"
#include "site/tables/places.h"

#include <array>
#include <random>

namespace quorvane::bench {
namespace {

using site::kutacenp;

// Puts three or four syllables between a beginning and an ending, as in "SAN " + "MAR" + "TA" +
// "LO" + " ALTO". Taking remainders of the generator's numbers, not a library distribution, gives
// the same names with any standard library.
std::string inventName(std::mt19937& random) {
    static constexpr std::array beginnings{"",    "",     "SAN ",   "SANTA ",  "LA ",
                                           "EL ", "LOS ", "VILLA ", "PUERTO ", "NUEVO "};
    static constexpr std::array syllables{"CA", "MAR", "TA", "LO",  "RI", "BEL", "GUA", "NE",  "PO", "SAN",
                                          "TI", "VE",  "RA", "CHU", "MI", "DOR", "QUE", "LLA", "ZO", "NA"};
    static constexpr std::array endings{"", "", "", " ALTO", " BAJO", " DEL RIO", " GRANDE"};
    std::string name = beginnings[random() % beginnings.size()];
    for (auto count = 3 + random() % 2; count > 0; --count)
        name += syllables[random() % syllables.size()];
    return name + endings[random() % endings.size()];
}

table::Table inventCentres(const Bench& bench) {
    table::Table centres = table::Table::create(bench.directory(), kutacenp);
    table::Batch batch = centres.batch();
    // A fixed seed, so that every execution searches the same names.
    std::mt19937 random(1);
    // One centre for ten rows: 1,000,000 rows give 100,000 centres, with codes from 1000000000 to
    // 1000099999, all of ten digits.
    for (std::size_t centre = 0; centre < bench.rows() / 10; ++centre) {
        batch.append(centres.blankRow()
                         .set(kutacenp.cpoccpo, std::to_string(1'000'000'000 + centre))
                         .set(kutacenp.cpotdscl, inventName(random)));
    }
    batch.commit();
    return centres;
}

/// The keystrokes of one name, each from the search to the cells of the grid's first page. The first letter matches
/// most rows and the last few, so their sum is fair to both sides.
void filter(const Bench& bench) {
    // The syllables MAR and TA are both in the list of inventName, so the whole name can still
    // match where they meet.
    const std::string name = "MARTA";
    const table::Table centres = inventCentres(bench);
    const catalogs::CatalogSearch search(centres, {kutacenp.cpotdscl});
    forms::Desk desk;
    forms::Screen window(desk, {});
    auto& grid =
        window.add<forms::RowGrid>("GridUbigeo", {{{"Nombre", kutacenp.cpotdscl}, {"Codigo", kutacenp.cpoccpo}}});

    std::uint64_t listed = 0;
    const auto type = [&] {
        // The figure must be that of one run. Without this it would grow over the runs; `selected`
        // below is reset for the same reason.
        listed = 0;
        for (std::size_t typed = 1; typed <= name.size(); ++typed) {
            grid.list(centres,
                      search.find(0, QString::fromStdString(name.substr(0, typed)), catalogs::Position::Anywhere));
            // Reads at most 13 rows, however many match, so a broad match costs the search and the
            // listing but not the text of all its cells.
            for (int row = 0; row < std::min(grid.count(), 13); ++row)
                static_cast<void>(grid.cell(row, 0) + grid.cell(row, 1));
            listed += grid.count();
        }
    };

    Sqlite sqlite(bench.directory() / "centres.sqlite");
    sqlite.load("kutacenp", centres);
    // Prepared once and bound anew for each keystroke, so parsing the SQL is not timed.
    Statement like = sqlite.prepare("select rowid from kutacenp where cpotdscl like ?");
    std::uint64_t selected = 0;
    const auto select = [&] {
        selected = 0;
        for (std::size_t typed = 1; typed <= name.size(); ++typed) {
            // Has to live until the last step, because bind keeps a pointer to the text and makes
            // no copy.
            const std::string pattern = '%' + name.substr(0, typed) + '%';
            for (like.bind(1, pattern); like.step();)
                ++selected;
        }
    };

    bench.compare("filter", {.run = type, .result = [&] { return listed; }},
                  {.run = select, .result = [&] { return selected; }}, 15);
}

const Benchmark filtering("filter", filter);

} // namespace
} // namespace quorvane::bench
