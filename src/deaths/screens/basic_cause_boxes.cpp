/*
 * Runs the box of the basic cause and the panel with the suggested one. A typed code passes
 * through check, which may refuse it, warn, ask, or replace it by an external cause. The
 * suggestion takes the other way round: datos reads the cause lines, lets the selection run on
 * them and shows its explanation, putting a code in the box only when the selection brings an
 * external cause.
 */
#include "deaths/screens/basic_cause_boxes.h"

#include "catalogs/icd_code.h"
#include "catalogs/screens/searches.h"
#include "causes/screens/dialogs.h"
#include "forms/button.h"
#include "forms/panels.h"
#include "forms/theme.h"

namespace quorvane::deaths {

using namespace forms;

// `code` is declared before the private references and so is initialised first; it has to be made
// from the parameter `lines`, as `lines_` is not bound yet.
BasicCauseBoxes::BasicCauseBoxes(Sheet& sheet, CauseLineBoxes& lines)
    : code(lines.addCodeBox("txtcausabasica", site::defunciones.cd63caubas, false)), sheet_(sheet), lines_(lines),
      description_(sheet.boxes.display("txtdescausabasica")), suggestion_(sheet.screen.add<Panel>("CNTCAUSA")) {
    code.onChanged([this] {
        // Fewer than three characters are not looked up, and the description is emptied. It is
        // also emptied when no entry begins with the typed code.
        const auto entry = code.trimmed().size() >= 3 ? sheet_.cie10.findBeginning(code.text()) : std::nullopt;
        description_.setText(entry ? entry->desc : "");
    });
    code.setCheck([this] { return check(); });
    code.onKey(Qt::Key_F2, [this] { search(); });

    lines.code(1).onKey(Qt::Key_F4, [this] { datos(); });
    for (std::size_t index = 0; index < lineCount; ++index)
        lines.wording(index).onKey(Qt::Key_F4, [this] { datos(); });

    setRole(suggestion_.with(column({explanation_, suggested_})), "note");
    setRole(suggested_, "caption");
    for (QLabel* line : {&explanation_, &suggested_}) {
        line->setWordWrap(true);
        sheet.boxes.onClear([line] { line->clear(); });
    }
}

Item BasicCauseBoxes::item() const {
    return row({code, description_});
}

Item BasicCauseBoxes::suggestionItem() {
    auto& button = sheet_.screen.add<Button>("Command1", {.caption = "Selecciona Causa &Basica", .tabStop = false});
    QLabel& caption = hint("Causa Basica Sugerida  ==>", "LBLDESAYUDA");
    const auto setShown = [this, &caption](bool shown) {
        caption.setVisible(shown);
        suggestion_.setVisible(shown);
    };
    keepRoom(suggestion_);
    setShown(false);
    // The panel is visible only between a press and the moment the button is left; clearing the
    // form hides it too.
    button.onPressed([this, setShown] {
        setShown(true);
        datos();
    });
    button.onLeft([setShown] { setShown(false); });
    sheet_.boxes.onClear([setShown] { setShown(false); });
    return column({button, caption, grow(suggestion_)});
}

Verdict BasicCauseBoxes::check() {
    if (code.isBlank())
        return Verdict::pass();
    if (Verdict verdict = lines_.checks().checkBasicCause(code.text()); !verdict.passes)
        return verdict;

    // An unlikely age just warns, and ends the check before the test for unusable causes. Any
    // other doubt asks, and without a Yes the cursor stays.
    const Doubt doubt = lines_.checks().doubtAboutBasicCause(code.text());
    if (doubt.kind == Doubt::Kind::UnlikelyAge) {
        sheet_.screen.tell(causesTitle, doubt.text, Icon::Warning);
        return Verdict::pass();
    }
    if (doubt.kind != Doubt::Kind::None && !sheet_.screen.ask(causesTitle, doubt.text, Icon::Warning, Answer::Yes))
        return Verdict::stay();
    if (doubt.kind == Doubt::Kind::Injury)
        askForExternalCause();
    // Reads the box afresh, because askForExternalCause may have replaced the code. It is then the
    // external cause that is tested, not the injury.
    return sheet_.profile.refusesUnusableCause ? checkUsable(code.text()) : Verdict::pass();
}

void BasicCauseBoxes::askForExternalCause() {
    const QString external = causes::cbext(sheet_.screen.desk(), sheet_.site, catalogs::plainCode(code.text())).cCodExt;
    if (external.isEmpty())
        return;
    code.type(external);
    constexpr std::size_t lineD = chainLength - 1;
    // The last line of the chain takes the external cause only if its code is blank, so no code
    // typed there is lost. The wording is cut to the width of its column.
    if (sheet_.profile.copiesExternalCause && lines_.code(lineD).isBlank()) {
        lines_.code(lineD).setText(external);
        lines_.wording(lineD).setText(description_.text().left(site::defunciones.cd63ciedde.width()));
    }
}

void BasicCauseBoxes::search() {
    if (const auto picked = catalogs::frmbuscie10(sheet_.screen.desk(), sheet_.site))
        code.type(picked->cCodCie10);
}

void BasicCauseBoxes::datos() {
    // The gaps go first, since the chain for the selection is built from the boxes as they stand
    // afterwards. With no chain, the panel keeps the texts it had.
    lines_.closeGaps();
    const QStringList chain = chainOf(lines_.typed());
    if (chain.isEmpty())
        return;
    const causes::Selection selection = causes::selectCause(sheet_.screen.desk(), sheet_.site, chain);
    const auto& [dato1, cCodExt] = selection.external;
    if (!cCodExt.isEmpty())
        code.type(cCodExt);
    explanation_.setText(selection.explanation());
    // The description of the external cause goes before that of the selected basic cause, to match
    // the code put in the box above.
    suggested_.setText(sheet_.cie10.describe(dato1.isEmpty() ? selection.CCBASICA : dato1));
}

} // namespace quorvane::deaths
