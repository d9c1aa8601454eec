// Every variable against a count made the slow way: one walk over the records for each cell, with the tables and
// fields named afresh.

#include "reports/crosstabs/counts.h"
#include "reports/icd10/chapters.h"
#include "reports/icd10/groups.h"
#include "reports/icd10/list_667.h"
#include "support/invented_records.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::reports {
namespace {

using Record = QHash<QString, QString>;
using Condition = std::function<bool(const Record&)>;
using Classes = std::vector<Condition>;

// The period below runs past this year on both sides, so a record can count in the totals and
// still belong to no month of the year.
constexpr int year = 2023;
const Period period({2022, 11, 20}, {2024, 2, 10});

// invent must run first, as the expectations count over records. A variable's classes are
// conditions in the order of the generator's rows or columns; cells tests the records against
// them, and expectCounts compares the result with that of count. expectEveryPlace leaves records
// cut down to the last place tried, so it has to be the last call of a test.
class CrosstabCounts : public testing::Test {
protected:
    // Values are kept as trimmed text under their column names. Looking up a missing name in a
    // const QHash gives an empty string, not an error, so a misspelt field quietly reads as blank.
    std::vector<Record> read(const std::string& name) const {
        std::vector<Record> records;
        table::Table::open(site.crutadata() / (name + ".dbf")).scan([&](const table::RowView& row) {
            Record& record = records.emplace_back();
            for (const table::Column& column : row.layout().columns())
                record[text::fromStored(column.name())] = text::trimmed(row, column);
        });
        return records;
    }

    Classes between(const char* table, const char* lower, const char* upper,
                    const std::function<int(const Record&)>& value) const {
        Classes classes;
        for (const Record& row : read(table)) {
            // The bounds are copied as numbers because the rows being read are gone once this
            // returns. Both ends belong to the class.
            classes.push_back([value, from = row[lower].toInt(), to = row[upper].toInt()](const Record& record) {
                return from <= value(record) && value(record) <= to;
            });
        }
        return classes;
    }

    Classes between(const char* table, const char* lower, const char* upper, const QString& field) const {
        return between(table, lower, upper, [field](const Record& record) { return record[field].toInt(); });
    }

    Classes coded(const char* table, const char* code, const QString& field) const {
        Classes classes;
        // Codes are compared as text, so 1 and 01 differ. The code is copied into the condition,
        // as its row does not outlive the call.
        for (const Record& row : read(table))
            classes.push_back([field, code = row[code]](const Record& record) { return record[field] == code; });
        return classes;
    }

    Classes months(const QString& field) const {
        // Dates are dd/MM/yyyy: 05/03/2023 gives month 3, while 05/03/2022 gives 0, which is no
        // month. nmes serves as both bounds, so a class is a single month.
        return between("meses", "nmes", "nmes", [field](const Record& record) {
            return record[field].right(4).toInt() == year ? record[field].mid(3, 2).toInt() : 0;
        });
    }

    /// One class for each of these, by what `find` makes of the basic cause.
    static Classes mapped(auto&& members, auto find) {
        Classes classes;
        // Members are matched by address, not by content. The conditions keep a reference to the
        // member, so the members must outlive them, and find must return pointers into the same
        // storage.
        for (const auto& member : members)
            classes.push_back(
                [&member, find](const Record& death) { return find(death["cd63caubas"].toStdString()) == &member; });
        return classes;
    }

    std::map<int, Classes> deathClasses() const {
        // With da32tiem 1 the age is taken as it stands, so 45 gives 45. With 9 it becomes -1,
        // below a class that starts at 0, and with another value it is 0 whatever da32edad says.
        const auto years = [](const Record& death) {
            return death["da32tiem"] == "1" ? death["da32edad"].toInt() : death["da32tiem"] == "9" ? -1 : 0;
        };
        // A blank level must not reach toInt, which would turn it into 0 and count it under a
        // level coded 0.
        const auto schooling = [](const Record& death) {
            return death["da34codniv"].isEmpty() ? -1 : death["da34codniv"].toInt();
        };
        return {{1, between("rangoedades", "edadinicia", "edadfin", years)},
                {4, coded("kutadpto", "dptcdpto", "lf51dpto")},
                {5, coded("kutadisa", "discdisa", "coddisa")},
                {6, months("lf56fecha")},
                {7, coded("tiposexo", "codigo", "da31sexo")},
                {8, coded("estconyugedef", "codigo", "da33conyu")},
                {9, between("nivinstrucciondef", "codniv", "codniv", schooling)},
                {10, coded("sitocurrdef", "codigo", "lf57codsit")},
                {11, coded("t71", "codigo", "dp71med")},
                {12, coded("t64", "codigo", "cd64codvio")},
                {13, coded("t65", "codigo", "cd65codaut")}};
    }

    /// Invents the records, and keeps those of the period.
    void invent(const site::Register& which, const QString& dateField) {
        tests::addInventedRecords(site, which, 600);
        records = read(which.table.name());
        // Both end days of the period are kept. An unreadable date gives an invalid QDate, which
        // sorts before valid ones, so that record is dropped too.
        std::erase_if(records, [&](const Record& record) {
            const QDate date = QDate::fromString(record[dateField], "dd/MM/yyyy");
            return date < period.first() || date > period.last();
        });
    }

    std::vector<qint64> cells(const Condition& row, const Classes& columns) const {
        std::vector<qint64> counts(columns.size());
        for (const Record& record : records) {
            if (!row(record))
                continue;
            // A condition adds 0 or 1, so a record that fits several columns counts in them all,
            // and one that fits none is left out.
            for (std::size_t column = 0; column < columns.size(); ++column)
                counts[column] += columns[column](record);
        }
        return counts;
    }

    void expectCounts(const Generator& generator, Query query, const Classes& rows, const Classes& columns) const {
        SCOPED_TRACE(testing::Message() << "rows " << query.valuefilas << ", columns " << query.valuecolumnas);
        query.rowYear = query.columnYear = year;
        query.period = period;
        const Counts counts = count(site, generator, query);
        // The overall line also takes records that fit no row class, so it may exceed the sum of
        // the rows.
        EXPECT_EQ(counts.all.cells, cells([](const Record&) { return true; }, columns));
        // The loop below indexes counts.rows by the expected rows, so a difference in size has to
        // stop here.
        ASSERT_EQ(counts.rows.size(), rows.size());
        qint64 classed = 0;
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(counts.rows[row].cells, cells(rows[row], columns)) << counts.rows[row].label.toStdString();
            classed += counts.rows[row].total();
        }
        EXPECT_GT(classed, 0) << "the comparison would prove nothing";
    }

    /// Each variable as rows and, where it is offered so, as columns.
    void expectEveryVariable(const Generator& generator, const std::map<int, Classes>& classes) const {
        // A variable that the generator has but the map lacks fails here instead of going
        // untested.
        ASSERT_EQ(classes.size(), generator.variables.size());
        for (const auto& [number, own] : classes) {
            const int other = number == 7 ? 1 : 7;
            expectCounts(generator, {number, other}, own, classes.at(other));
            if (generator.variable(number).offered == Offered::BothSides)
                expectCounts(generator, {other, number}, classes.at(other), own);
        }
    }

    /// Each place selector, at the department and at the district of some record.
    void expectEveryPlace(const Generator& generator, const std::map<int, QStringList>& fields, const Classes& ages,
                          const Classes& sexes) {
        const std::vector<Record> all = records;
        for (const auto& [selector, names] : fields) {
            const auto placeOf = [&names = names](const Record& record) {
                return QStringList{record[names[0]], record[names[1]], record[names[2]]};
            };
            for (const int depth : {1, 3}) {
                // Taking the codes from an existing record makes sure that at least one record
                // remains. Depth 1 compares the first code alone, while 3 needs all three to
                // agree.
                const QStringList codes = placeOf(all.front()).first(depth);
                records = all;
                std::erase_if(records, [&](const Record& record) { return placeOf(record).first(depth) != codes; });
                expectCounts(generator,
                             {.valuefilas = 1, .valuecolumnas = 7, .placeSelector = selector, .place = {codes}}, ages,
                             sexes);
            }
        }
    }

    tests::TestSite site;
    std::vector<Record> records;
};

TEST_F(CrosstabCounts, OfBirths) {
    invent(site::births, "a2fechanac");
    const std::map<int, Classes> classes{
        {1, between("rangoedades", "edadinicia", "edadfin", "a11eddmdre")},
        {2, between("rangopesos", "pesoinicia", "pesofin", "a4peso")},
        {3, between("rangoembrzsem", "durac_i", "dura_f", "a9sdurac")},
        {4, coded("kutadpto", "dptcdpto", "a3coddep")},
        {5, coded("kutadisa", "discdisa", "coddisa")},
        {6, months("a2fechanac")},
        {7, coded("sexo", "codsexo", "a1sexo")},
        {8, coded("estconyuge", "codigo", "a17codecm")},
        {9, coded("nivinstruccion", "codniv", "a13codni")},
        {10, coded("sitocurr", "codsitocu", "a5codtiest")},
        {11, coded("attparto", "codattpart", "a6codati")},
        {12, coded("tipparto", "codtippart", "a7codtpar")},
        {13, coded("condpart", "codconpa", "a8codtcon")},
        {14, coded("leeryescri", "cod", "a12leeescr")},
        {15, coded("ordennaci", "orden", "a18totembz")},
        {16, coded("grupocupacion", "codocup", "a16codoma")},
    };
    expectEveryVariable(birthsGenerator(), classes);
    // Classes 1 and 7 are handed over because expectEveryPlace asks for variable 1 as rows and 7
    // as columns.
    expectEveryPlace(birthsGenerator(),
                     {{1, {"a14rhmdep", "a14rhmprov", "a14rhmdist"}},
                      {2, {"a15lnmdep", "a15lnmprov", "a15lnmdist"}},
                      {3, {"a3coddep", "a3codprov", "a3coddist"}},
                      {4, {"xxcoddep", "xxcodprov", "xxcoddist"}}},
                     classes.at(1), classes.at(7));
}

TEST_F(CrosstabCounts, OfDeaths) {
    invent(site::deaths, "lf56fecha");
    const std::map<int, Classes> classes = deathClasses();
    expectEveryVariable(deathsGenerator(), classes);
    expectEveryPlace(deathsGenerator(),
                     {{2, {"rh42dpto", "rh43prov", "rh44dist"}}, {3, {"lf51dpto", "lf52prov", "lf53dist"}}},
                     classes.at(1), classes.at(7));
}

TEST_F(CrosstabCounts, OfDeathsByCause) {
    invent(site::deaths, "lf56fecha");
    std::map<int, Classes> classes = deathClasses();
    classes[14] = mapped(chapters(), chapterOf);
    // Rows are compared by position, so the classes of variable 15 go chapter by chapter, groups
    // first and the remainder after them. A group belongs to the chapter that holds its first
    // code.
    for (const Chapter& chapter : chapters()) {
        for (const Group& group : groups()) {
            if (chapter.codes.holds(group.codes.first))
                classes[15].push_back(mapped(std::span(&group, 1), groupOf).front());
        }
        // A chapter gets a remainder class if the table has a row for its key followed by 999.
        // That class takes the causes inside the chapter for which groupOf finds no group.
        if (site.open(site::cie10::grupo).find(site::cie10::grupo.byCode, std::string(chapter.key) + "999")) {
            classes[15].push_back([&chapter](const Record& death) {
                const std::string cause = death["cd63caubas"].toStdString();
                return chapter.codes.holds(cause) && !groupOf(cause);
            });
        }
    }
    // A cause counts under a category whose code it starts with, so a category I21 would take
    // I219.
    for (const Record& category : read("categoria"))
        classes[16].push_back(
            [code = category["cod"]](const Record& death) { return death["cd63caubas"].startsWith(code); });
    // A cause outside the list gives a null pointer, which equals no member's address and so
    // counts in no class.
    classes[17] = mapped(broadGroups667(), [](const std::string& cause) {
        return subgroup667Of(cause) ? &subgroup667Of(cause)->broadGroup() : nullptr;
    });
    classes[18] = mapped(subgroups667(), [](const std::string& cause) { return subgroup667Of(cause); });
    expectEveryVariable(causesGenerator(), classes);
}

} // namespace
} // namespace quorvane::reports
