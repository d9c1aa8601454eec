/*
 * Finds the row of the 6/67 list for a cause of death by binary search. The first search parses
 * the interval texts of the table into ranges sorted by their first code; every search then skips
 * the ranges that end before the code and tests those that follow. Sex is consulted only where two
 * rows share a code. Rows and groups are handed out from constant tables, so references to them
 * stay valid for the whole run.
 */
#include "reports/icd10/list_667.h"

#include "reports/icd10/code_range.h"

#include <algorithm>
#include <vector>

namespace quorvane::reports {
namespace {

// `broadGroup` looks these keys up by the first digit of a row's key and takes the match for
// granted, so a digit in use below must have its entry here.
constexpr BroadGroup667 allBroadGroups[] = {
    {"0", "Signos, síntomas y afecciones mal definidas"},
    {"1", "Enfermedades transmisibles"},
    {"2", "Neoplasias (tumores)"},
    {"3", "Enfermedades del sistema circulatorio"},
    {"4", "Afecciones originadas en el período perinatal"},
    {"5", "Causas externas"},
    {"6", "Todas las demás enfermedades"},
};

// `parseIntervals` reads the second text of each row: entries parted by a comma and one space,
// each a code or two codes joined by a hyphen. The order of the entries is free, but two rows must
// not overlap except on C50, since the search takes the first range that admits the code.
constexpr Subgroup667 allSubgroups[] = {
    {"000", "R00-R99", "Signos, síntomas y afecciones mal definidas"},
    {"101", "A00-A09", "Enfermedades infecciosas intestinales"},
    {"102", "A15-A19", "Tuberculosis"},
    {"103", "A20, A44, A75-A79, A82-A84, A852, A90-A98, B50-B57",
     "Ciertas enfermedades transmitidas por vectores y rabia"},
    {"104", "A33-A37, A80, B05, B06, B16, B170, B180-B181, B26", "Ciertas enfermedades inmunoprevenibles"},
    {"105", "A39, A87, G00-G03", "Meningitis"},
    {"106", "A40-A41", "Septicemia, excepto neonatal"},
    {"107", "B20-B24", "Enfermedad por el VIH (SIDA)"},
    {"108", "J00-J22", "Infecciones respiratorias agudas"},
    {"109",
     "A21-A32, A38, A42-A43, A46-A74, A81, A850-A851, A858, A86, A88-A89, A99-B04, B07-B15, B171-B178, B182-B199, B25, B27-B49, B58-B99",
     "Resto de ciertas enfermedades infecciosas y parasitarias"},
    {"201", "C16", "Tumor maligno del estómago"},
    {"202", "C18-C19", "Tumor maligno del colon y de la unión rectosigmoidea"},
    {"203", "C15, C17, C20-C26, C48",
     "Tumor maligno de los órganos digestivos y del peritoneo, excepto estómago y colon"},
    {"204", "C33-C34", "Tumor maligno de la tráquea, los bronquios y el pulmón"},
    {"205", "C30-C32, C37-C39",
     "Tumor maligno de órganos respiratorios e intratorácicos, excepto tráquea, bronquios y pulmón"},
    {"206", "C50", "Tumor maligno de la mama de la mujer"},
    {"207", "C53", "Tumor maligno del cuello del útero"},
    {"208", "C54", "Tumor maligno del cuerpo del útero"},
    {"209", "C55", "Tumor maligno del útero, parte no especificada"},
    {"210", "C61", "Tumor maligno de la próstata"},
    {"211", "C51-C52, C56-C57, C60, C62-C68", "Tumor maligno de otros órganos genitourinarios"},
    {"212", "C91-C95", "Leucemia"},
    {"213", "C81-C90, C96", "Tumor maligno del tejido linfático, de otros órganos hematopoyéticos y de tejidos afines"},
    {"214", "C00-C14, C40-C47, C49, C50, C58, C69-C80, C97",
     "Tumores malignos de otras localizaciones y de las no especificadas"},
    {"215", "D00-D48", "Carcinoma in situ, tumores benignos y los de comportamiento incierto o desconocido"},
    {"301", "I00-I09", "Fiebre reumática aguda y enfermedades cardíacas reumáticas crónicas"},
    {"302", "I10-I15", "Enfermedades hipertensivas"},
    {"303", "I20-I25", "Enfermedades isquémicas del corazón"},
    {"304", "I26-I45, I47-I49, I51",
     "Enfermedad cardiopulmonar, de la circulación pulmonar y otras formas de enfermedad del corazón"},
    {"305", "I46", "Paro cardíaco"},
    {"306", "I50", "Insuficiencia cardíaca"},
    {"307", "I60-I69", "Enfermedades cerebrovasculares"},
    {"308", "I70", "Aterosclerosis"},
    {"309", "I71-I99", "Las demás enfermedades del sistema circulatorio"},
    {"401", "P00, P04", "Feto y recién nacido afectados por ciertas afecciones maternas"},
    {"402", "P01-P03, P10-P15",
     "Feto y recién nacido afectados por complicaciones obstétricas y traumatismo del nacimiento"},
    {"403", "P05-P07", "Retardo del crecimiento fetal, desnutrición fetal, gestación corta y bajo peso al nacer"},
    {"404", "P20-P28", "Trastornos respiratorios específicos del período perinatal"},
    {"405", "P36", "Sepsis bacteriana del recién nacido"},
    {"406", "P08, P29, P35, P37-P96", "Resto de ciertas afecciones originadas en el período perinatal"},
    {"501", "V01-V89", "Accidentes de transporte terrestre"},
    {"502", "V90-V99", "Los demás accidentes de transporte y los no especificados"},
    {"503", "W00-W19", "Caídas"},
    {"504", "W32-W34", "Accidentes por disparo de arma de fuego"},
    {"505", "W65-W74", "Ahogamiento y sumersión accidentales"},
    {"506", "W75-W84", "Accidentes que obstruyen la respiración"},
    {"507", "W85-W87", "Exposición a la corriente eléctrica"},
    {"508", "X00-X09", "Exposición al humo, fuego y llamas"},
    {"509", "X40-X49", "Envenenamiento accidental por, y exposición a, sustancias nocivas"},
    {"510", "W20-W31, W35-W64, W88-W99, X10-X39, X50-X59, Y40-Y84", "Los demás accidentes"},
    {"511", "X60-X84", "Lesiones autoinfligidas intencionalmente (suicidios)"},
    {"512", "X85-Y09", "Agresiones (homicidios)"},
    {"513", "Y10-Y34", "Eventos de intención no determinada"},
    {"514", "Y35-Y36, Y85-Y89", "Las demás causas externas"},
    {"601", "E10-E14", "Diabetes mellitus"},
    {"602", "E40-E64, D50-D53", "Deficiencias nutricionales y anemias nutricionales"},
    {"603", "F00-F99", "Trastornos mentales y del comportamiento"},
    {"604", "G04-G99", "Enfermedades del sistema nervioso, excepto meningitis"},
    {"605", "J40-J47", "Enfermedades crónicas de las vías respiratorias inferiores"},
    {"606", "J30-J39, J60-J98", "Resto de enfermedades del sistema respiratorio"},
    {"607", "K35-K46, K56", "Apendicitis, hernia de la cavidad abdominal y obstrucción intestinal"},
    {"608", "K70, K73, K74, K76", "Cirrosis y ciertas otras enfermedades crónicas del hígado"},
    {"609", "K00-K31, K50-K55, K57-K66, K71, K72, K75, K80-K93", "Resto de enfermedades del sistema digestivo"},
    {"610", "N00-N39", "Enfermedades del sistema urinario"},
    {"611", "N40", "Hiperplasia de la próstata"},
    {"612", "O00-O99", "Embarazo, parto y puerperio"},
    {"613", "Q00-Q99", "Malformaciones congénitas, deformidades y anomalías cromosómicas"},
    {"614", "D55-D89, E00-E07, E15-E34, E65-E90, H00-H59, H60-H95, L00-L99, M00-M99, N41-N99",
     "Resto de las enfermedades"},
};

// `codes` views the text of the table and `row` points into it, so an interval owns nothing.
struct Interval {
    CodeRange codes;
    const Subgroup667* row;
};

/// The intervals of every row, in code order.
std::vector<Interval> parseIntervals() {
    constexpr std::string_view separator = ", ";
    std::vector<Interval> intervals;
    for (const Subgroup667& row : allSubgroups) {
        // For "A39, A87, G00-G03" the entries start at 0, 5 and 10. At the last one `find` gives
        // `npos`, the oversized count is cut to the end of the text, and `start` becomes 19, past
        // the 17 characters, which ends the loop.
        for (std::size_t start = 0; start < row.intervals.size();) {
            const auto text = row.intervals.substr(start, row.intervals.find(separator, start) - start);
            const auto dash = text.find('-');
            // A lone code becomes both bounds: "C16" runs from C16 to C16.
            intervals.push_back({{text.substr(0, dash), dash == text.npos ? text : text.substr(dash + 1)}, &row});
            start += text.size() + separator.size();
        }
    }
    // The search needs this order. The two C50 ranges may come out either way round, as `admits`
    // lets at most one of them through.
    std::ranges::sort(intervals, {}, [](const Interval& interval) { return interval.codes.first; });
    return intervals;
}

/// Breast cancer is the one cause that two rows list.
bool admits(const Subgroup667& row, std::string_view code, std::string_view sex) {
    // The prefix test takes in the subdivisions, such as C509. Row 206 asks for "2" and the other
    // row for "1"; a different or empty sex code passes neither.
    return !code.starts_with("C50") || sex == (row.key == "206" ? "2" : "1");
}

} // namespace

const BroadGroup667& Subgroup667::broadGroup() const {
    return *std::ranges::find(allBroadGroups, key.substr(0, 1), &BroadGroup667::key);
}

std::span<const BroadGroup667> broadGroups667() {
    return allBroadGroups;
}

std::span<const Subgroup667> subgroups667() {
    return allSubgroups;
}

const Subgroup667* subgroup667Of(std::string_view code, std::string_view sex) {
    // Parsed and sorted once, at the first call, then shared by later ones.
    static const std::vector<Interval> intervals = parseIntervals();
    // Skips the ranges that lie wholly before the code. As the ranges are sorted and do not partly
    // overlap, those to skip all come first, which a partition point requires.
    auto interval =
        std::ranges::partition_point(intervals, [&](const Interval& each) { return each.codes.endsBefore(code); });
    // More than one step is needed only for C50. With "C509" and "1", the range of row 206 is
    // refused and that of row 214 accepted, whichever comes first; for a sex that neither accepts,
    // C51-C52 ends the loop.
    for (; interval != intervals.end() && interval->codes.holds(code); ++interval) {
        if (admits(*interval->row, code, sex))
            return interval->row;
    }
    // Reached by codes between ranges, and by a code too short for its ranges: "A85" sorts before
    // "A850", so neither A850-A851 nor A852 holds it.
    return nullptr;
}

} // namespace quorvane::reports
