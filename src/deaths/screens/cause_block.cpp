/*
 * Puts the causes of death, the basic cause and four coded answers together in one block of the
 * form. The profile of the sheet decides whether the suggestion is shown and whether a blank
 * answer on violence is taken. The cause lines and the basic cause work on the same boxes, while
 * the block itself adds the layout, the hiding of validation messages and a warning that ties the
 * violence answer to the basic cause.
 */
#include "deaths/screens/cause_block.h"

#include "catalogs/icd_code.h"

namespace quorvane::deaths {

using namespace forms;
using site::defunciones;

// `lines` has to stay declared before `basicCause` in the class: members are initialised in that
// order, and the basic cause adds its box and its F4 keys through the lines.
CauseBlock::CauseBlock(Sheet& sheet, const DeceasedBlock& deceased)
    : lines(sheet, deceased), basicCause(sheet, lines), sheet_(sheet),
      certifier_(sheet.boxes, {.name = "txtcodcerti",
                               .descriptionName = "txtdescerti",
                               .column = defunciones.cd61cocer,
                               .catalog = site::t71,
                               .helpName = "Cntayuda9",
                               .optional = true}),
      declaration_(sheet.boxes, {.name = "txtcoddecla",
                                 .descriptionName = "txtdesdecla",
                                 .column = defunciones.cd62codec,
                                 .catalog = site::t62,
                                 .helpName = "Cntayuda10",
                                 .takesBlank = true,
                                 .optional = true}),
      violence_(sheet.boxes, {.name = "txtcodviole",
                              .descriptionName = "txtdesviole",
                              .column = defunciones.cd64codvio,
                              .catalog = site::t64,
                              .helpName = "Cntayuda11",
                              .takesBlank = !sheet.profile.insistsOnViolence,
                              .optional = true}),
      autopsy_(sheet.boxes, {.name = "txtcodauto",
                             .descriptionName = "txtdesauto",
                             .column = defunciones.cd65codaut,
                             .catalog = site::t65,
                             .helpName = "Cntayuda12",
                             .takesBlank = true,
                             .optional = true}) {
    certifier_.box().onLeft([this] { sheet_.screen.hideValidation(); });
    declaration_.box().onKey([this](const Key& key) {
        if (key.is(Qt::Key_Return))
            sheet_.screen.hideValidation();
        return false;
    });
    // The warning needs three things at once: the Return key, a blank box and a profile that
    // insists on the answer. Leaving the box by another key does not bring it up here.
    violence_.box().onKey([this](const Key& key) {
        if (key.is(Qt::Key_Return) && violence_.box().isBlank() && sheet_.profile.insistsOnViolence)
            warnOfViolence();
        return false;
    });
}

Item CauseBlock::item() {
    // The heading of the intervals is longer than they are: it wraps over its column, its last line on the boxes.
    QLabel& intervals = label("Intervalo entre la enfermedad y la muerte");
    intervals.setWordWrap(true);
    QLabel& codes = label("CIE10");
    for (QLabel* heading : {&intervals, &codes})
        heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // The rows share five columns: heading, wording, code, search hint and interval. An answer
    // that spans three covers wording to hint, which puts the hint of the basic cause in the
    // interval column. The heading row counts up the same way, 1 + 1 + 2 + 1, so that "CIE10"
    // stands over code and hint.
    const std::vector<std::vector<Item>> items{
        {"Certificado por:", span(certifier_.item(), 3)},
        {"El que certifica declara", span(declaration_.item(), 3)},
        {{}, {}, span(codes, 2), intervals},
        lines.line(0, "Causa de la defuncion"),
        lines.line(1),
        lines.line(2),
        lines.line(3),
        lines.line(4, "Otros estados patologicos"),
        lines.line(5),
        {"Causa Basica de Defuncion", span(basicCause.item(), 3), CauseLineBoxes::searchHint(basicCause.code)},
        {"En caso de muerte violenta", span(violence_.item(), 3)},
        {"Se realizo autopsia al fallecido", span(autopsy_.item(), 3)},
    };
    const Item asked = questions(items, fillerQuestion);
    // suggestionItem is called only for a profile that shows the suggestion, so the button does
    // not exist in the others. The F4 key is connected elsewhere and runs the selection in either
    // case.
    return sheet_.block("Cnt6Cie10", "6. Causa de la Defuncion",
                        sheet_.profile.showsSuggestion ? row({grow(asked, 3), gap(), grow(basicCause.suggestionItem())})
                                                       : asked);
}

// Takes the basic cause from its box at the moment of the key press and stays silent unless it is
// an external cause. It informs and nothing more: the answer is neither filled in nor refused
// here.
void CauseBlock::warnOfViolence() const {
    const QString cause = catalogs::plainCode(basicCause.code.text());
    if (catalogs::isExternalCause(cause))
        sheet_.screen.tell(causesTitle,
                           " Deberia especificar la muerte violenta'\nPor elegir" + cause + "' como causa basica",
                           Icon::Warning);
}

} // namespace quorvane::deaths
