/*
 * Answers the questions of the cause selection from three tables opened once in the constructor.
 * acceptances() and linkage() go by tag to the rows of one code and test the other code against
 * each row's range. combinationsOf() scans its whole table instead, because there the selected
 * cause is itself matched by a range.
 */
#include "causes/rule_tables.h"

namespace quorvane::causes {
namespace {

using site::tabla_d;
using site::tabla_e;
using site::tcombina;

catalogs::CodeRange rangeOf(const table::RowView& row, const table::Column& first, const table::Column& last) {
    return {text::trimmed(row, first), text::trimmed(row, last)};
}

/// The blank after a category keeps the rows of its subdivisions out.
table::Cursor rowsOf(const QString& code, const table::Table& rules, const table::Tag& byCode) {
    // "I21" becomes "I21 ", which does not match a row for "I219"; a code of four characters is
    // used unchanged.
    return rules.cursor(byCode, {.prefix = text::toStored(code.leftJustified(4))});
}

} // namespace

RuleTables::RuleTables(const site::Site& site)
    : relations_(site.open(tabla_d)), linkages_(site.open(tabla_e)), combinations_(site.open(tcombina)) {}

int RuleTables::acceptances(const QString& cause, const QString& effect) const {
    int count = 0;
    // The rows are filed under the effect, and the range names its possible causes. A blank `rfin`
    // makes the range the single code `rini`.
    for (const table::Row& row : rowsOf(effect, relations_, tabla_d.byCode))
        count += rangeOf(row, tabla_d.rini, row.blank(tabla_d.rfin) ? tabla_d.rini : tabla_d.rfin).holds(cause) ? 1 : 0;
    return count;
}

std::optional<QString> RuleTables::linkage(const QString& selected, const QString& other) const {
    for (const table::Row& row : rowsOf(selected, linkages_, tabla_e.byCode)) {
        if (rangeOf(row, tabla_e.rini, tabla_e.rfin).holds(other))
            return row.blank(tabla_e.causa) ? other : text::trimmed(row, tabla_e.causa);
    }
    return std::nullopt;
}

std::vector<Combination> RuleTables::combinationsOf(const QString& selected) const {
    std::vector<Combination> combinations;
    combinations_.scan([&](const table::RowView& row) {
        const bool asks = row.text(tcombina.bandera) == "T";
        // A "T" row is kept even with a blank `combina`, a "V" row only with one; rows with
        // another flag are skipped.
        const bool applies = asks || (row.text(tcombina.bandera) == "V" && !row.blank(tcombina.combina));
        if (applies && rangeOf(row, tcombina.bini, tcombina.bfin).holds(selected))
            combinations.push_back(
                {rangeOf(row, tcombina.rini, tcombina.rfin), text::trimmed(row, tcombina.combina), asks});
    });
    return combinations;
}

} // namespace quorvane::causes
