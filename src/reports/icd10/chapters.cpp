/*
 * Finds the chapter of an ICD-10 code by trying the ranges of a fixed table one after another. The
 * pointers and the span handed out refer to that table, so they stay valid for the whole run.
 */
#include "reports/icd10/chapters.h"

#include <algorithm>

namespace quorvane::reports {
namespace {

// The ranges do not overlap, so a code has at most one chapter. They leave gaps: D49, between II
// and III, belongs to none.
constexpr Chapter allChapters[] = {
    {"01", "I", {"A00", "B99"}, "Ciertas enfermedades infecciosas y parasitarias"},
    {"02", "II", {"C00", "D48"}, "Tumores (neoplasias)"},
    {"03",
     "III",
     {"D50", "D89"},
     "Enfermedades de la sangre y de los órganos hematopoyéticos, y ciertos trastornos de la inmunidad"},
    {"04", "IV", {"E00", "E90"}, "Enfermedades endocrinas, nutricionales y metabólicas"},
    {"05", "V", {"F00", "F99"}, "Trastornos mentales y del comportamiento"},
    {"06", "VI", {"G00", "G99"}, "Enfermedades del sistema nervioso"},
    {"07", "VII", {"H00", "H59"}, "Enfermedades del ojo y sus anexos"},
    {"08", "VIII", {"H60", "H95"}, "Enfermedades del oído y de la apófisis mastoides"},
    {"09", "IX", {"I00", "I99"}, "Enfermedades del sistema circulatorio"},
    {"10", "X", {"J00", "J99"}, "Enfermedades del sistema respiratorio"},
    {"11", "XI", {"K00", "K93"}, "Enfermedades del sistema digestivo"},
    {"12", "XII", {"L00", "L99"}, "Enfermedades de la piel y del tejido subcutáneo"},
    {"13", "XIII", {"M00", "M99"}, "Enfermedades del sistema osteomuscular y del tejido conjuntivo"},
    {"14", "XIV", {"N00", "N99"}, "Enfermedades del sistema genitourinario"},
    {"15", "XV", {"O00", "O99"}, "Embarazo, parto y puerperio"},
    {"16", "XVI", {"P00", "P96"}, "Ciertas afecciones originadas en el período perinatal"},
    {"17", "XVII", {"Q00", "Q99"}, "Malformaciones congénitas, deformidades y anomalías cromosómicas"},
    {"18",
     "XVIII",
     {"R00", "R99"},
     "Síntomas, signos y hallazgos anormales clínicos y de laboratorio, no clasificados en otra parte"},
    {"19", "XIX", {"S00", "T98"}, "Traumatismos, envenenamientos y algunas otras consecuencias de causas externas"},
    {"20", "XX", {"V01", "Y98"}, "Causas externas de morbilidad y de mortalidad"},
    {"21", "XXI", {"Z00", "Z99"}, "Factores que influyen en el estado de salud y contacto con los servicios de salud"},
};

} // namespace

std::span<const Chapter> chapters() {
    return allChapters;
}

const Chapter* chapterOf(std::string_view code) {
    // `holds` cuts the code to the length of the bound, so "D487" is compared as "D48" and still
    // falls in chapter II, whose last code is D48. An empty code sorts before every first bound
    // and finds nothing.
    const auto found =
        std::ranges::find_if(allChapters, [code](const Chapter& chapter) { return chapter.codes.holds(code); });
    // `find_if` answers with the end of the array when no range holds the code.
    return found == std::end(allChapters) ? nullptr : found;
}

} // namespace quorvane::reports
