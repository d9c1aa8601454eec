/*
 * Goes once through the deaths, puts each one that the chosen rule accepts into the detail list,
 * and returns that list with the diseases and their counts. A rule gives the first four cells of a
 * row and `DeathDetails` the rest, so the two together must follow the columns of `enfsvdet`. The
 * notifiable rule also adds to the counts in the disease rows held by `listDeaths`, so the disease
 * list can be filled only after the last death. The stored tables are written last, when both
 * lists are complete.
 */
#include "reports/tabulations/death_lists.h"

#include "reports/counted.h"
#include "reports/tabulations/death_details.h"
#include "reports/work_file.h"

#include <algorithm>

namespace quorvane::reports {
namespace {

using site::enfsujvig;

struct CodeTest {
    /// How a cause must begin.
    std::string_view code;
    std::string_view posicion;
};

// The order decides, since the first code found on any line of the certificate wins. With B05 on
// line a and A37 on line b, A37 is tried first and the death counts under "02", not "06".
constexpr CodeTest codeTests[] = {
    {"A803", "01"}, {"A37", "02"},  {"A36", "03"},  {"A35", "04"},  {"A33", "05"}, {"B05", "06"},
    {"B06", "07"},  {"A390", "08"}, {"A821", "11"}, {"A820", "12"}, {"A22", "13"}, {"A20", "14"},
    {"A00", "15"},  {"B50", "16"},  {"B51", "17"},  {"A90", "18"},  {"A91", "19"}, {"A950", "20"},
    {"A440", "21"}, {"A750", "22"}, {"B551", "23"}, {"B552", "24"}, {"B57", "25"},
};

/// A rule gives the first four cells of a death's row, or nothing for a death that it does not list.
using Rule = std::function<std::optional<output::Row>(const table::RowView& death)>;

/// The first cause on the certificate that begins so; empty when none does.
std::string_view causeBeginning(const table::RowView& death, std::string_view beginning) {
    static const auto causes = causeColumns();
    for (const table::Column& cause : causes) {
        if (death.raw(cause).starts_with(beginning))
            return death.text(cause);
    }
    return {};
}

output::Row cellsOf(const table::RowView& disease) {
    return {text::of(disease, enfsujvig.posicion), text::of(disease, enfsujvig.cabecera),
            text::of(disease, enfsujvig.codcie10), text::of(disease, enfsujvig.descie10)};
}

// The rule keeps a reference to `diseases` and raises the counts in it, so the vector must outlive
// the rule.
Rule notifiableRule(std::vector<table::Row>& diseases) {
    return [&diseases](const table::RowView& death) -> std::optional<output::Row> {
        const auto test = std::ranges::find_if(
            codeTests, [&](const CodeTest& each) { return !causeBeginning(death, each.code).empty(); });
        if (test == std::end(codeTests))
            return std::nullopt;
        for (table::Row& disease : diseases) {
            if (disease.text(enfsujvig.posicion) == test->posicion)
                return cellsOf(disease.set(enfsujvig.cantidad, disease.integer(enfsujvig.cantidad) + 1));
        }
        // No stored disease has this position: the death is still listed, with the cells of an
        // unfilled row, but adds to no count.
        return cellsOf(table::Row(enfsujvig));
    };
}

// The catalog lives inside the rule, so it is made once for the run and lasts as long as the rule
// does.
Rule maternalRule(const site::Site& site) {
    return [catalog = catalogs::IcdCatalog(site)](const table::RowView& death) -> std::optional<output::Row> {
        const std::string_view code = causeBeginning(death, "O");
        if (code.empty())
            return std::nullopt;
        // A code that the catalog lacks takes a default entry, so the death stays in the list.
        const auto entry = catalog.find(text::fromStored(code)).value_or(catalogs::IcdEntry{});
        return output::Row{QString("01"), QString(), entry.cod, entry.desc};
    };
}

output::WorkTable workTableLike(const table::Layout& declared) {
    std::vector<output::Column> columns;
    for (const table::Column& column : declared.columns())
        columns.push_back({text::fromStored(column.name()), column.type(), static_cast<int>(column.width())});
    return output::WorkTable(columns);
}

/// The diseases are reference data that other workstations may be reading, so only their counts are written.
void storeCounts(table::Table& stored, const std::vector<table::Row>& diseases) {
    table::Batch batch = stored.batch();
    for (const table::Row& disease : diseases) {
        if (!batch.rewrite(disease.record(), disease))
            throw table::Error(table::Error::Kind::InUse, stored.path());
    }
    batch.commit();
}

} // namespace

DeathLists listDeaths(const site::Site& site, Selection selection, const Period& period) {
    table::Table storedDiseases = site.open(enfsujvig);
    std::vector<table::Row> diseases;
    // Counting starts from zero, so what an earlier run stored is not added to.
    for (table::Row disease : storedDiseases.cursor(enfsujvig.byPosition))
        diseases.push_back(disease.set(enfsujvig.cantidad, 0));

    const Rule rule = selection == Selection::Notifiable ? notifiableRule(diseases) : maternalRule(site);
    const DeathDetails details(site);
    DeathLists lists{workTableLike(enfsujvig), workTableLike(site::enfsvdet)};
    forEachCounted(site.open(site::defunciones), [&](const table::RowView& death) {
        // The period comes before the rule, because the notifiable rule counts as it runs and
        // would count deaths outside the period too.
        if (!period.holds(death.date(site::defunciones.lf56fecha)))
            return;
        if (auto row = rule(death)) {
            std::ranges::move(details.of(death), std::back_inserter(*row));
            lists.enfsvdet.append(std::move(*row));
        }
    });
    for (const table::Row& disease : diseases) {
        output::Row row = cellsOf(disease);
        row.emplace_back(qint64{disease.integer(enfsujvig.cantidad)});
        lists.enfsujvig.append(std::move(row));
    }

    leaveBehind(lists.enfsvdet, {.name = site::enfsvdet.name()}, site.crutadata());
    // This runs for either selection; a maternal run counts under no disease and so stores zeros.
    storeCounts(storedDiseases, diseases);
    return lists;
}

} // namespace quorvane::reports
