/*
 * Sorts deaths into counts by age and sex, or by age alone for the maternal tables. A count
 * function gets the counts of a row as a flat span and finds its place by arithmetic, so the
 * enums, the tables of groups and the functions that build the columns must keep the same order.
 * byAgeAndSex() and byMaternalAge() bundle such a function with its columns and with the printed
 * columns, which refer to the counts by column name.
 */
#include "reports/tabulations/counters.h"
#include "site/tables/deaths.h"

#include <optional>

namespace quorvane::reports {
namespace {

using site::defunciones;

// The codes of da32tiem.
constexpr char years = '1';
constexpr char months = '2';
constexpr char days = '3';
constexpr char hours = '4';
constexpr char notStated = '9';

// The codes of da31sexo.
constexpr char man = '1';
constexpr char woman = '2';
constexpr char indeterminate = '3';

struct AgeGroup {
    const char* column;
    const char* head;
    /// The first age in years that it takes; it ends where the next begins.
    int fromYears = 0;
};

// The last two columns keep their established names, though they divide at 60 years and not at 65.
constexpr AgeGroup ageGroups[] = {
    {"E_0D_7D", "0 a 7 días"},
    {"E_8D_28D", "8 a 28 días"},
    {"E_29D_11M", "29 días a 11 meses"},
    {"E_1A", "1 año", 1},
    {"E_2A", "2 años", 2},
    {"E_3A", "3 años", 3},
    {"E_4A", "4 años", 4},
    {"E_5A_9A", "5 a 9 años", 5},
    {"E_10A_14A", "10 a 14 años", 10},
    {"E_15A_19A", "15 a 19 años", 15},
    {"E_20A_49A", "20 a 49 años", 20},
    {"E_50A_64A", "50 a 59 años", 50},
    {"E_MAS65A", "60 años y más", 60},
};
// Indexes of the first three entries of ageGroups, which divide the ages below one year.
enum InfantGroup : std::size_t { FirstWeek, UpTo28Days, UpTo11Months };

constexpr AgeGroup maternalAgeGroups[] = {
    {"E_10_14", "10-14", 10}, {"E_15_17", "15-17", 15},     {"E_18_19", "18-19", 18}, {"E_20_24", "20-24", 20},
    {"E_25_29", "25-29", 25}, {"E_30_34", "30-34", 30},     {"E_35_39", "35-39", 35}, {"E_40_44", "40-44", 40},
    {"E_45_49", "45-49", 45}, {"E_50_MAS", "50 y más", 50},
};

// Where the age-sex counter keeps a row's counts: the unstated columns, then three for each age group.
enum Unstated : std::size_t { AllUnstated, WomenUnstated, MenUnstated, NeitherSex, UnstatedCount };
// The order in which ageSexColumns() lists a group: all, H, M. The unstated columns put the women
// before the men.
enum OfGroup : std::size_t { All, Men, Women, OfGroupCount };

char codeIn(const table::RowView& death, const table::Column& column) {
    return death.raw(column).front();
}

// Counts the groups that begin at or below the age, so a table must be in ascending order. Age 7
// passes eight starts in ageGroups, the three zeros included, and gives index 7, E_5A_9A; in the
// maternal table age 16 passes two and gives index 1.
std::optional<std::size_t> groupOfYears(std::span<const AgeGroup> groups, qint64 age) {
    std::size_t begun = 0;
    for (const AgeGroup& group : groups)
        begun += group.fromYears <= age;
    // An age below 1 has no group in years, and with begun at 0 the subtraction below would wrap
    // round.
    if (age < 1 || begun == 0)
        return std::nullopt;
    return begun - 1;
}

std::optional<std::size_t> ageGroupOf(const table::RowView& death) {
    const qint64 age = death.integer(defunciones.da32edad);
    switch (codeIn(death, defunciones.da32tiem)) {
    case hours:
        return FirstWeek;
    case days:
        // Day 7 still belongs to the first week and day 28 to the second group; from day 29 on,
        // days join the months.
        return age <= 7 ? FirstWeek : age <= 28 ? UpTo28Days : UpTo11Months;
    case months:
        return UpTo11Months;
    case years:
        return groupOfYears(ageGroups, age);
    default:
        // A death with any other unit code falls in no age column.
        return std::nullopt;
    }
}

void countAgeAndSex(const table::RowView& death, std::span<qint64> counts) {
    const char sex = codeIn(death, defunciones.da31sexo);
    // A death of unstated age adds to no age group; if its sex is neither code, it shows in
    // AllUnstated alone.
    if (codeIn(death, defunciones.da32tiem) == notStated) {
        ++counts[AllUnstated];
        counts[WomenUnstated] += sex == woman;
        counts[MenUnstated] += sex == man;
    } else if (const auto group = ageGroupOf(death)) {
        // Group 7 starts at 4 + 7 * 3 = 25, with all deaths at 25, men at 26 and women at 27.
        const auto ofGroup = counts.subspan(UnstatedCount + *group * OfGroupCount);
        ++ofGroup[All];
        // A death of neither sex is already in the total of its group; NeitherSex accounts for the
        // difference from men and women.
        ++(sex == man ? ofGroup[Men] : sex == woman ? ofGroup[Women] : counts[NeitherSex]);
    }
}

void countMaternalAge(const table::RowView& death, std::span<qint64> counts) {
    if (lacksSexOrAge(death)) {
        // The last count is E_IGNORA, which byMaternalAge() joins behind the age groups.
        ++counts.back();
    } else if (codeIn(death, defunciones.da32tiem) == years) {
        // Ages in hours, days or months, and those under 10 years, are not counted.
        if (const auto group = groupOfYears(maternalAgeGroups, death.integer(defunciones.da32edad)))
            ++counts[*group];
    }
}

/// Prints the sum of these total columns, and the sums of their men's and of their women's.
void printBySex(std::vector<output::PrintedColumn>& printed, const QString& head, const QStringList& totals) {
    // The suffixes match the names that ageSexColumns() builds, and E_IGNORAH and E_IGNORAM follow
    // the same pattern.
    for (const QString sex : {"", "H", "M"}) {
        QStringList fields;
        for (const QString& total : totals)
            fields << total + sex;
        printed.push_back({.head = sex.isEmpty() ? "T" : sex, .fields = fields, .group = head});
    }
}

} // namespace

bool lacksSexOrAge(const table::RowView& death) {
    return codeIn(death, defunciones.da31sexo) == indeterminate || codeIn(death, defunciones.da32tiem) == notStated;
}

Columns unstatedColumns() {
    return {countColumn("E_IGNORA"), countColumn("E_IGNORAM"), countColumn("E_IGNORAH"), countColumn("totindet")};
}

Columns ageSexColumns() {
    Columns columns;
    for (const AgeGroup& group : ageGroups) {
        columns.push_back(countColumn(group.column));
        for (const char sex : {'H', 'M'})
            columns.push_back({QString(group.column) + sex, output::Type::Number, 5});
    }
    return columns;
}

Counter byAgeAndSex() {
    Counter counter{.columns = joined({unstatedColumns(), ageSexColumns()}),
                    .count = countAgeAndSex,
                    .legend = "T: total. H: hombres. M: mujeres. I: sexo indeterminado, con edad conocida."};
    QStringList everyAge{"E_IGNORA"};
    for (const AgeGroup& group : ageGroups)
        everyAge << group.column;
    printBySex(counter.printed, "Total", everyAge);
    counter.printed.push_back({.head = "I", .fields = {"totindet"}, .group = "Total"});
    for (const AgeGroup& group : ageGroups)
        printBySex(counter.printed, group.head, {group.column});
    printBySex(counter.printed, "Edad ignorada", {"E_IGNORA"});
    return counter;
}

Columns maternalAgeColumns() {
    Columns columns;
    for (const AgeGroup& group : maternalAgeGroups)
        columns.push_back(countColumn(group.column));
    return columns;
}

Counter byMaternalAge() {
    std::vector<output::PrintedColumn> printed;
    for (const AgeGroup& group : maternalAgeGroups)
        printed.push_back({.head = group.head, .fields = {group.column}, .group = "Edad en años"});
    printed.push_back({.head = "Edad o sexo ignorados", .fields = {"E_IGNORA"}});
    return {joined({maternalAgeColumns(), {countColumn("E_IGNORA")}}), countMaternalAge, withTotal(printed)};
}

} // namespace quorvane::reports
