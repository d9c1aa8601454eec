#pragma once

#include "reports/tabulations/tabulate.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <map>

namespace quorvane::reports {

using site::defunciones;

inline const Variant& variantNamed(const QString& name) {
    return *std::ranges::find(variants(), name, &Variant::name);
}

/// A man of 30 who died of pneumonia on 10/03/2024 and was registered in 01/01/01, but for these cells.
inline table::RecordNumber addDeath(tests::TestSite& site, const tests::Cells& cells = {}) {
    tests::Cells all{{defunciones.rg11dpto, "01"}, {defunciones.rg12prov, "01"},
                     {defunciones.rg13dist, "01"}, {defunciones.lf56fecha, "10/03/2024"},
                     {defunciones.da31sexo, "1"},  {defunciones.da32tiem, "1"},
                     {defunciones.da32edad, 30},   {defunciones.cd63caubas, "J189"}};
    all.insert(all.end(), cells.begin(), cells.end());
    return site.addRecord(site::deaths, all);
}

/// The counts that are not 0, by row key and column: {"108 E_20A_49A", 1}.
using CountedCells = std::map<QString, qint64>;

inline CountedCells countsIn(const output::WorkTable& table, const QStringList& keyColumns) {
    CountedCells counts;
    for (std::size_t row = 0; row < table.rows().size(); ++row) {
        QString key;
        for (const QString& column : keyColumns)
            key += output::shown(table.at(row, column)).leftJustified(2);
        for (std::size_t column = 0; column < table.columns().size(); ++column) {
            if (const qint64 count = output::numberIn(table.rows()[row][column]))
                counts[key + ' ' + table.columns()[column].name] += count;
        }
    }
    return counts;
}

/// One column from top to bottom, or one row from left to right, as people read them.
inline QStringList columnOf(const output::WorkTable& table, const QString& name) {
    QStringList cells;
    for (std::size_t row = 0; row < table.rows().size(); ++row)
        cells << output::shown(table.at(row, name));
    return cells;
}

inline QString rowOf(const output::WorkTable& table, std::size_t row) {
    QStringList cells;
    for (const output::Value& cell : table.rows().at(row))
        cells << output::shown(cell);
    return cells.join('|');
}

} // namespace quorvane::reports
