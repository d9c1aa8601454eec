/*
 * Builds the boxes of the cause lines, each with a wording, a code and an interval, and checks
 * them as the clerk moves through. The checks read the lines together through typed, so a code is
 * judged among its neighbours. Two flags steer them: LFLAGMESTRA says whether a code is to be
 * confirmed in a dialog, LFLAGintervalo whether an interval is still as it was on entry. Key,
 * pointer and change handlers set the flags, and the checks read them later, so the order of these
 * events matters.
 */
#include "deaths/screens/cause_line_boxes.h"

#include "catalogs/screens/searches.h"
#include "causes/screens/dialogs.h"
#include "deaths/cause_columns.h"
#include "deaths/interval.h"
#include "forms/panels.h"
#include "forms/theme.h"

namespace quorvane::deaths {
namespace {

using namespace forms;

// Matched to `causeColumns` by position; a line added or moved there needs the same change here.
constexpr const char* intervalNames[lineCount] = {"tla", "tlb", "tlc", "tld", "tlo", "tlp"};

} // namespace

CauseLineBoxes::CauseLineBoxes(Sheet& sheet, const DeceasedBlock& deceased)
    : sheet_(sheet), deceased_(deceased), cntcie10_(sheet.screen.add<Panel>("cntcie10")) {
    cntcie10_.with(column({describedCode_, description_}));
    setRole(cntcie10_, "help");
    setRole(describedCode_, "caption");
    description_.setWordWrap(true);
    description_.setMinimumWidth(520);
    sheet.boxes.onClear([this] { hideDescription(); });

    for (std::size_t index = 0; const CauseColumns& line : causeColumns) {
        // The boxes must be in `lines_` before the two connect calls, which look them up by index.
        lines_.push_back({&sheet.boxes.text("txtcausa" + line.letter, line.wording, {.upperCase = false}),
                          &addCodeBox("txtcie10" + line.letter, line.code, index > 2),
                          &sheet.boxes.text(intervalNames[index], line.interval, {.width = 12, .upperCase = false})});
        connectLine(index);
        connectInterval(index++);
    }
    // Return in the first code asks for the confirmation again, even if the pointer had passed
    // over a code box and switched it off.
    code(0).onKey([this](const Key& key) {
        LFLAGMESTRA = LFLAGMESTRA || key.is(Qt::Key_Return);
        return false;
    });
}

std::vector<Item> CauseLineBoxes::line(std::size_t index, const QString& heading) {
    Item caption;
    // Lines below the chain get no letter, and so no description under the pointer.
    if (index < chainLength) {
        const QString& letter = causeColumns[index].letter;
        caption = label(sheet_.profile.letterIndent + letter + ")", "lblCau" + letter.toUpper());
        sheet_.screen.onPointerOver(*caption.widget, [=, this] { showDescription(index, *caption.widget); });
    }
    return {row({heading, stretch(), caption}), wording(index), code(index), searchHint(code(index)),
            *lines_[index].interval};
}

CauseLines CauseLineBoxes::typed() const {
    CauseLines lines;
    for (std::size_t index = 0; index < lineCount; ++index)
        lines[index] = {code(index).text(), wording(index).text(), lines_[index].interval->text()};
    return lines;
}

// Serves the code of the basic cause as well as those of the lines, so all of them share
// LFLAGMESTRA: a change in one box, or leaving it, also turns the confirmation on for the others.
Box& CauseLineBoxes::addCodeBox(const QString& name, const table::Column& column, bool keepsValidation) {
    Box& box =
        sheet_.boxes.text(name, column, {.mask = "A999", .upperCase = false, .keepsValidation = keepsValidation});
    box.onEntered([this] { hideDescription(); });
    box.onChanged([this] { LFLAGMESTRA = true; });
    box.onLeft([this, &box] {
        sheet_.screen.hideValidation();
        LFLAGMESTRA = true;
        box.setText(text::upper(box.text()));
    });
    sheet_.screen.onPointerOver(box, [this] { LFLAGMESTRA = false; });
    return box;
}

QLabel& CauseLineBoxes::searchHint(Box& code) {
    QLabel& made = hint("F2-Buscar", "lblbuscie10");
    registers::showWhileOn(code, made);
    return made;
}

// Moves the contents of the chain up over empty lines and checks the lines that received
// something. Lines below the chain are not rewritten.
void CauseLineBoxes::closeGaps() {
    CauseLines lines = typed();
    const auto received = deaths::closeGaps(lines);
    if (received.empty())
        return;
    for (std::size_t index = 0; index < chainLength; ++index) {
        code(index).setText(text::upper(lines[index].code));
        wording(index).setText(lines[index].wording);
        lines_[index].interval->setText(lines[index].interval);
    }
    // Cleared after the boxes are filled, as a change to a code box sets it. While it is off, a
    // moved code is checked without the dialog, which would otherwise open for codes the clerk did
    // not just type.
    LFLAGMESTRA = false;
    if (!sheet_.screen.cursor().LFLAGVALIDACION1)
        for (const std::size_t index : received)
            code(index).runCheck();
    LFLAGMESTRA = true;
}

void CauseLineBoxes::hideDescription() const {
    cntcie10_.hide();
}

void CauseLineBoxes::connectLine(std::size_t index) {
    code(index).setCheck([=, this] { return checkCode(index); });
    code(index).onKey(Qt::Key_F2, [=, this] { search(index); });
    wording(index).onEntered([this] { hideDescription(); });
    if (index < 2)
        wording(index).onLeft([this] { hideDescription(); });
}

void CauseLineBoxes::connectInterval(std::size_t index) {
    Box& interval = *lines_[index].interval;
    // Entering marks the interval as untouched and the first change lifts the mark. Passing
    // through "5 Años" therefore leaves it alone, where readInterval would refuse it.
    interval.onEntered([this] {
        hideDescription();
        LFLAGMESTRA = true;
        LFLAGintervalo = true;
    });
    interval.onChanged([this] { LFLAGintervalo = false; });
    interval.onLeft([this] { sheet_.screen.hideValidation(); });
    interval.setStrictCheck([=, this] { return checkInterval(index); });
}

Verdict CauseLineBoxes::checkCode(std::size_t index) {
    const QString typedCode = code(index).text();
    if (code(index).isBlank())
        return index == 0 ? Verdict::refuse(" Debe especificar un Codigo CIE10 ") : Verdict::pass();
    if (Verdict verdict = checks().checkLine(typed(), index); !verdict.passes)
        return verdict;
    // A doubtful code is accepted after the warning, and the confirmation dialog is skipped, so
    // the clerk does not get two messages for one code.
    if (const Doubt doubt = checks().doubtAboutLine(typedCode); doubt.kind != Doubt::Kind::None) {
        sheet_.screen.tell(causesTitle, doubt.text, Icon::Warning);
        return Verdict::pass();
    }
    // The dialog opens only while LFLAGMESTRA is set; otherwise the code counts as confirmed. If
    // the clerk declines, the cursor stays without a refusal text.
    const bool confirmed =
        !LFLAGMESTRA || causes::mestra(sheet_.screen.desk(), typedCode, sheet_.cie10.describe(typedCode));
    return confirmed ? Verdict::pass() : Verdict::stay();
}

Verdict CauseLineBoxes::checkInterval(std::size_t index) {
    Box& box = *lines_[index].interval;
    if (box.isBlank()) {
        // A blank interval is filled in for the first line and for lines with a code. On an
        // uncoded later line it stays blank, so that no "Ignorado" is stored for a cause that is
        // not there.
        if (index == 0 || !code(index).isBlank())
            box.setText(unknownInterval);
        return Verdict::pass();
    }
    // An interval that is already spelled out is not in the form that the clerk types.
    if (LFLAGintervalo || sheet_.screen.cursor().LFLAGVALIDACION1)
        return Verdict::pass();
    const Interval interval = readInterval(box.text(), deceased_.deceased().age);
    // The box is rewritten before the verdict is returned: a senseless typing is emptied, while an
    // interval longer than the age stays spelled out beside its refusal.
    box.setText(interval.text);
    return interval.verdict;
}

/// A pick that would be refused or doubted stays in its box in silence; the clerk hears why on leaving it.
void CauseLineBoxes::search(std::size_t index) {
    const auto picked = catalogs::frmbuscie10(sheet_.screen.desk(), sheet_.site);
    if (!picked)
        return;
    // The pick goes into the box first because typed reads the boxes; checked earlier, the line
    // would be judged with its old code.
    code(index).setText(picked->cCodCie10);
    if (checks().checkLine(typed(), index).passes &&
        checks().doubtAboutLine(picked->cCodCie10).kind == Doubt::Kind::None)
        sheet_.screen.cursor().moveTo(*lines_[index].interval);
}

void CauseLineBoxes::showDescription(std::size_t index, const QWidget& letter) {
    if (code(index).isBlank())
        return;
    describedCode_.setText("Descripcion CIE10  Codigo:" + code(index).trimmed());
    // A code without an entry gives an empty description, and the panel still opens with the code
    // in its caption.
    description_.setText(sheet_.cie10.findBeginning(code(index).text()).value_or(catalogs::IcdEntry{}).desc);
    floatBeside(cntcie10_, letter);
}

} // namespace quorvane::deaths
