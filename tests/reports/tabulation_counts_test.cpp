// Every tabulation of every screen against a count made here, death by death, in the plainest way.

#include "support/printers.h"
#include "tabulation_fixture.h"

#include <random>

namespace quorvane::reports {
namespace {

using enum Tabulation;
using Death = std::map<QString, QString>;

// The request's place codes narrow the deaths by the filter columns, while the district columns
// make the row key of the tabulations by district. The two differ only on the screen that filters
// by office.
struct TestedScreen {
    QString name;
    QStringList filter;
    QStringList district;
};

void PrintTo(const TestedScreen& screen, std::ostream* out) {
    *out << screen.name.toStdString();
}

const QStringList registration{"rg11dpto", "rg12prov", "rg13dist"};
const QStringList residence{"rh42dpto", "rh43prov", "rh44dist"};
const QStringList placeOfDeath{"lf51dpto", "lf52prov", "lf53dist"};
const QStringList office{"coddisa", "codred", "codmicred"};

/// Causes with their rows in the 6/67 list, the chapters and the groups.
const std::map<QString, QStringList> causes{
    {"A099", {"101", "01", "001"}}, {"B169", {"104", "01", "012"}}, {"C509", {"C50", "02", "022"}},
    {"I219", {"303", "09", "080"}}, {"J09", {"108", "10", ""}},     {"O141", {"612", "15", "133"}},
    {"O95", {"612", "15", "139"}},  {"R99", {"000", "18", "173"}},  {"S069", {"", "19", "174"}},
    {"T794", {"", "19", "192"}},    {"X599", {"510", "20", "196"}}, {"Y099", {"512", "20", "198"}},
    {"Z000", {"", "21", ""}},       {"U071", {"", "", ""}},         {"", {"", "", ""}},
};

// The seed is fixed, the draws are reduced with % and not by a standard distribution, whose
// results vary between libraries, and braced lists are evaluated left to right, so each run
// invents the same 2000 deaths. The values include blanks and both sides of the limits, such as 7
// and 8 days.
std::vector<Death> inventDeaths() {
    std::mt19937 random(1);
    const auto pick = [&](const QStringList& values) { return values[random() % values.size()]; };
    const QStringList ages =
        QString("4:0 4:23 3:7 3:8 3:28 3:29 2:11 1:0 1:1 1:2 1:3 1:4 1:5 1:9 1:10 1:14 1:15 1:17 1:18 "
                "1:19 1:20 1:24 1:25 1:34 1:35 1:44 1:49 1:50 1:59 1:60 1:120 9:0 9:0 :30")
            .split(' ');
    std::vector<Death> deaths(2000);
    for (Death& death : deaths) {
        // The four places are drawn independently, so a tabulation that read residence in place of
        // registration would give other counts. Half of the draws are "01", which leaves deaths to
        // count even when all three levels are narrowed.
        for (const QStringList& place : {registration, residence, placeOfDeath, office}) {
            for (const QString& level : place)
                death[level] = pick({"01", "01", "01", "01", "01", "02", "02", "99", "00", ""});
        }
        const QStringList age = pick(ages).split(':');
        // The count by hand never reads estado, so a tabulation that left out one of its values
        // would differ.
        death.insert({{"da32tiem", age[0]},
                      {"da32edad", age[1]},
                      {"da31sexo", pick({"1", "1", "2", "2", "3", ""})},
                      {"cd63caubas", std::next(causes.begin(), random() % causes.size())->first},
                      {"lf56fecha", pick({"20230304", "20230305", "20231231", "20240101", "20240229", "20240304",
                                          "20240305", "20241231", "20250101", ""})},
                      {"lf57codsit", pick({"1", "2", "3", "4", "5", "6", "9", ""})},
                      {"mm81duran", pick({"1", "2", "3", "4", "5", "9", ""})},
                      {"cd61cocer", pick({"1", "2", ""})},
                      {"estado", pick({"N", "E", "A"})}});
    }
    return deaths;
}

// Padding keeps each level in its position: "01", "" and "02" become "01  02". countsIn pads its
// key columns in the same way, and the two must agree for the maps to be comparable.
QString joinedCells(const Death& death, const QStringList& columns) {
    QString cells;
    for (const QString& column : columns)
        cells += death.at(column).leftJustified(2);
    return cells;
}

// An empty key means that the death has no row in this tabulation, and countByHand then skips it.
QString rowKey(const Death& death, Tabulation tabulation, const TestedScreen& screen) {
    const QString cause = death.at("cd63caubas");
    const QStringList& keys = causes.at(cause);
    switch (tabulation) {
    // C50 is split by sex: C509 goes to 206 for sex "2", to 214 for sex "1", and has no row for
    // "3" or a blank.
    case List667:
        return keys[0] != "C50"              ? keys[0]
               : death.at("da31sexo") == "2" ? "206"
               : death.at("da31sexo") == "1" ? "214"
                                             : "";
    case Chapters:
    case SitesOfOccurrence:
        return keys[1];
    case ExternalCauses:
        return keys[1] == "20" ? keys[2] : "";
    case Injuries:
        return keys[1] == "19" ? keys[2] : "";
    case Groups:
        return keys[2];
    case Categories:
        return cause.left(3);
    case MaternalByDiagnosis:
        return keys[1] == "15" ? cause.left(3) : "";
    default:
        return joinedCells(death, screen.district);
    }
}

/// The first of the "oldest:name" steps that an age does not pass.
QString stepOf(int age, const QString& steps) {
    // Bounds are inclusive and must rise, since the first match wins: 28 days end in E_8D_28D, 29
    // pass on to E_29D_11M. A step with nothing after its colon means no column.
    for (const QString& step : steps.split(' ')) {
        if (age <= step.section(':', 0, 0).toInt())
            return step.section(':', 1);
    }
    return {};
}

// Gives the column of the age group and a second one for the sex: 30 years and sex "1" add to
// E_20A_49A and E_20A_49AH. For another sex the second is totindet or, with unit "9", an empty
// name that countByHand skips. A blank unit has no group and so no columns.
QStringList ageSexCells(const QString& unit, int age, const QString& sex) {
    const std::map<QString, QString> steps{
        {"4", "999:E_0D_7D"},
        {"3", "7:E_0D_7D 28:E_8D_28D 999:E_29D_11M"},
        {"2", "999:E_29D_11M"},
        {"1",
         "0: 1:E_1A 2:E_2A 3:E_3A 4:E_4A 9:E_5A_9A 14:E_10A_14A 19:E_15A_19A 49:E_20A_49A 59:E_50A_64A 999:E_MAS65A"},
        {"9", "999:E_IGNORA"},
        {"", "999:"}};
    const QString group = stepOf(age, steps.at(unit));
    if (group.isEmpty())
        return {};
    return {group, sex == "1" ? group + "H" : sex == "2" ? group + "M" : unit == "9" ? "" : "totindet"};
}

/// The columns to which a death adds one.
QStringList cellsOf(const Death& death, Tabulation tabulation, const TestedScreen& screen, bool reduced) {
    const QString unit = death.at("da32tiem"), sex = death.at("da31sexo");
    const int age = death.at("da32edad").toInt();
    const QString district = joinedCells(death, screen.district);
    // Two characters per level make the first two the first level. "00" and a blank matter only
    // there, "99" at any level: "010199" is unspecified, "010100" is not.
    const bool unspecified = district.startsWith("00") || district.startsWith("  ") || district.contains("99");
    switch (tabulation) {
    case SitesOfOccurrence:
        // A blank code reads as 0 and lands in E_ignor, as 9 does, while 6 falls under the
        // nameless step "8:" and adds nothing.
        return {stepOf(death.at("lf57codsit").toInt(),
                       "0:E_ignor 1:E_EstSalud 2:E_Domicili 3:E_Ctrabajo 4:E_Vpublica 5:E_otro 8: 9:E_ignor")};
    case MaternalByCertification:
        if (!QStringList{"1", "2", "3", "4"}.contains(death.at("mm81duran")))
            return {};
        return {death.at("cd61cocer") == "1" ? "E_Ccerti" : "E_Scerti"};
    case Months:
        return {"E_" + death.at("lf56fecha").mid(4, 2)};
    case MaternalByDiagnosis:
        if (sex == "3" || unit == "9")
            return {"E_IGNORA"};
        // An age in any unit but "1" counts as 0 and, like 1 to 9 years, has no column.
        return {stepOf(unit == "1" ? age : 0, "9: 14:E_10_14 17:E_15_17 19:E_18_19 24:E_20_24 29:E_25_29 34:E_30_34 "
                                              "39:E_35_39 44:E_40_44 49:E_45_49 999:E_50_MAS")};
    default:
        // A reduced spreadsheet drops sex "3" and unit "9" altogether, but a blank sex still adds
        // to its age group; countByHand then drops its totindet.
        if ((reduced && (sex == "3" || unit == "9")) ||
            (tabulation == Districts && unspecified && screen.filter != office))
            return {};
        return ageSexCells(unit, age, sex);
    }
}

CountedCells countByHand(const std::vector<Death>& deaths, const TestedScreen& screen, const Request& request) {
    const bool reduced = request.delivery == Delivery::Spreadsheet && screen.name.startsWith("_frm");
    // Months on screens not named _v cover the request's calendar year and ignore its period:
    // 20241231 counts there and 20231231 does not. On the _v screens it is the other way round.
    const bool byYear = request.tabulation == Months && !screen.name.startsWith("_v");
    CountedCells counts;
    for (const Death& death : deaths) {
        const QString day = death.at("lf56fecha");
        const QString key = rowKey(death, request.tabulation, screen);
        // Eight-digit dates sort as text in the order of time, and both ends of the period count:
        // 20230305 is in, 20230304 is out. A blank date fails either test. Without place codes the
        // prefix is empty and every death matches.
        if (!(byYear ? day.startsWith("2024") : day >= "20230305" && day <= "20240304") || key.isEmpty() ||
            !joinedCells(death, screen.filter).startsWith(request.place.codes.join("")))
            continue;
        for (const QString& column : cellsOf(death, request.tabulation, screen, reduced)) {
            if (!column.isEmpty() && !(reduced && column == "totindet"))
                ++counts[key + ' ' + column];
        }
    }
    return counts;
}

class TabulationCounts : public testing::TestWithParam<TestedScreen> {};

TEST_P(TabulationCounts, EqualACountByHandOnBothPathsAndAtEveryLevel) {
    tests::TestSite site;
    const std::vector<Death> deaths = inventDeaths();
    table::Batch batch = site.open(defunciones).batch();
    for (const Death& death : deaths) {
        table::Row row(defunciones);
        for (const auto& [column, value] : death)
            row.set(defunciones.column(column.toStdString()), value.toStdString());
        batch.append(row);
    }
    batch.commit();

    // Indexed by the number of the Tabulation, so this order must follow the enumeration.
    const QStringList keys{"",
                           "sgrupo",
                           "CAPI_COD",
                           "grup_cod",
                           "grup_cod",
                           "CAPI_COD",
                           "dpto prov dist",
                           "dpto prov dist",
                           "dpto prov dist",
                           "COD",
                           "grup_cod",
                           "COD"};
    // Each run takes the next place. As there are five places and two deliveries, any five
    // tabulations in a row bring each delivery to all five.
    const std::vector<QStringList> places{{}, {"02"}, {"01", "02"}, {}, {"01", "01", "02"}};
    const Variant& variant = variantNamed(GetParam().name);
    std::size_t run = 0;
    for (const Tabulation tabulation : variant.options) {
        for (const Delivery delivery : {Delivery::Preview, Delivery::Spreadsheet}) {
            const Request request{.variant = variant,
                                  .tabulation = tabulation,
                                  .delivery = delivery,
                                  .place = {.codes = places[run++ % places.size()]},
                                  .period = {{2023, 3, 5}, {2024, 3, 4}},
                                  .year = 2024};
            const CountedCells expected = countByHand(deaths, GetParam(), request);
            // Two empty maps are equal, so without this check the comparison could pass with
            // nothing counted.
            ASSERT_FALSE(expected.empty());
            EXPECT_EQ(countsIn(tabulate(site, request).table, keys[static_cast<int>(tabulation)].split(' ')), expected)
                << "tabulation " << static_cast<int>(tabulation) << ", run " << run;
        }
    }
}

// Each name must exist in variants(), since variantNamed dereferences what it finds, and also
// becomes part of a test name, where GoogleTest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, TabulationCounts,
                         testing::Values(TestedScreen{"frmrepvarios", office, registration},
                                         TestedScreen{"_frmrepvarios2", registration, registration},
                                         TestedScreen{"_frmrepvarios3", residence, residence},
                                         TestedScreen{"_frmrepvarios4", placeOfDeath, placeOfDeath},
                                         TestedScreen{"_v1", registration, registration},
                                         TestedScreen{"_v2", residence, residence},
                                         TestedScreen{"_v3", placeOfDeath, placeOfDeath}),
                         [](const auto& tested) { return tested.param.name.toStdString(); });

} // namespace
} // namespace quorvane::reports
