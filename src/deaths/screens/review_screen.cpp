#include "deaths/screens/review_screen.h"

#include "catalogs/screens/searches.h"
#include "deaths/cause_checks.h"
#include "deaths/review/correction.h"
#include "registers/screens/browser_screen.h"
#include "registers/screens/record_boxes.h"
#include "text/spanish.h"

namespace quorvane::deaths {
namespace {

using namespace forms;
using site::defunciones;

constexpr char correctionTitle[] = "Modificar Registro de Defuncion";

/// As wide as the death certificate, which leaves the main window's background round it on the smallest display of an
/// office. The grid has twenty columns to show: it scrolls across them.
constexpr int reviewWidth = 960;

} // namespace

ReviewScreen::ReviewScreen(Desk& desk, site::Site& site, const QString& name, const ReviewColumns& columns)
    : Screen(desk, {.name = name, .title = "Contro de Calidad de Registro de Defunciones", .modal = false}),
      site_(site), deaths_(site.open(defunciones)), cie10_(site), pass_(flagDoubtfulCauses(site)),
      grid_(add<RowGrid>("Grid1", {.fields = columns, .lines = 8})) {
    layOut();
    connectBasicCause();
    filter_.options.onChanged([this] { list(); });
    filter_.options.onPicked([this] { cursor().moveTo(grid_); });
    grid_.onEntered([this] { load(); });
    grid_.onChanged([this] { load(); });
    onPointerOver(grid_, [this] { record_.hideDescription(); });

    setCorrecting(false);
    list();
    cursor().place(grid_);
}

void ReviewScreen::opened() {
    if (pass_.skipped > 0) {
        tell("Control de Calidad",
             "Registros sin marcar porque otro usuario los esta modificando: " + QString::number(pass_.skipped) +
                 "\nSe marcaran la proxima vez que abra esta pantalla");
    }
}

void ReviewScreen::layOut() {
    const Item moves =
        navigation(grid_, {"Primer Registro", "Registro anterior", "Registro Siguiente", "Ultimo Registro"},
                   {.names = {"Command5", "Command4", "Command6", "Command2"}, .passesLast = true});
    list_.with(grow(column({
        row({filter_.panels(), grow(record_.origin())}),
        heading("Registro de Defunciones"),
        grow(grid_),
        row({moves, stretch(), filter_.total()}),
    })));

    QLabel& searchHint = hint("F2-Buscar");
    registers::showWhileOn(basicCause_, searchHint);
    auto lines = record_.causeLines();
    lines.push_back({"Basica", basicCause_, span(row({description_, searchHint}), 3)});
    lines.push_back({{}, {}, span(record_.ageLimits(), 3)});
    auto& whole = add<Panel>({}, {.framed = false});
    whole.with(column({
        grow(list_),
        // The state of the record stands under the certifier, where the lines of the causes leave room.
        row({grow(add<Panel>("Cont3").with(form(lines))), column({record_.certifier(), stretch(), record_.state()})}),
        row({grow(validation()), gap(18), modify_, save_, cancel_, exit_}),
    }));
    whole.setFixedWidth(reviewWidth);
    setContent(whole);
}

void ReviewScreen::connectBasicCause() {
    // What the supervisor types is named in capitals; the stored code is named as the catalog has it (load()).
    basicCause_.onChanged([this] { description_.setText(text::upper(cie10_.describe(basicCause_.text()))); });
    basicCause_.setCheck([this] { return check(); });
    basicCause_.onLeft([this] {
        basicCause_.setText(text::upper(basicCause_.text()));
        hideValidation();
    });
    basicCause_.onKey(Qt::Key_F2, [this] {
        if (const auto picked = catalogs::frmbuscie10(desk(), site_))
            basicCause_.type(picked->cCodCie10);
    });

    // The stored code of a flagged record fails its check, which must not hold back a supervisor who gives up.
    onPointerOver(cancel_, [this] { cursor().LFLAGVALIDACION1 = true; });
    onKey([this](const Key& key) {
        const bool accessKey = key.modifiers == Qt::AltModifier && key.letter() == accessKeyOf(cancel_.text());
        const bool cancels = cancel_.available() && (accessKey || key.is(Qt::Key_Escape));
        if (cancels)
            endCorrection();
        return cancels;
    });
}

/// A fault's records are gathered once: they may lie so far apart that walking to the next would read the register.
void ReviewScreen::list() {
    if (const auto fault = filter_.fault())
        grid_.list(deaths_, flaggedRecords(deaths_, *fault));
    else
        grid_.list(deaths_, deaths_.cursor());
    filter_.show(pass_.counts);
    load();
}

void ReviewScreen::load() {
    const table::Row row = currentRow();
    hideValidation();
    record_.load(row);
    basicCause_.setText(text::of(row, defunciones.cd63caubas));
    description_.setText(cie10_.describe(basicCause_.text()));
}

/// As it is stored at this moment; a blank one when no row is current.
table::Row ReviewScreen::currentRow() const {
    return grid_.current().value_or(deaths_.blankRow());
}

void ReviewScreen::beginCorrection() {
    load();
    setCorrecting(true);
    cursor().place(basicCause_);
}

Verdict ReviewScreen::check() const {
    return CauseChecks(cie10_, deceasedOf(currentRow())).checkCorrection(basicCause_.text());
}

void ReviewScreen::save() {
    // The box is left unchecked once the pointer has crossed "Cancelar".
    if (!stands(check()) || !confirm(correctionTitle, "Seguro de Grabar", Icon::Warning))
        return;
    if (const auto row = grid_.current()) {
        if (!store(*row))
            return;
        grid_.refresh();
        pass_.counts.recountCorrected(deaths_);
        filter_.show(pass_.counts);
    }
    endCorrection();
}

bool ReviewScreen::store(const table::Row& row) {
    const Correction correction = correctBasicCause(deaths_, row.record(), cie10_, basicCause_.text());
    if (correction.heldElsewhere) {
        tell(correctionTitle,
             " El Registro " + text::of(row, defunciones.codregistr) + " esta siendo Modificado por otro usuario",
             Icon::Warning);
        return false;
    }
    return stands(correction.verdict);
}

/// A refusal takes the cursor back to the box.
bool ReviewScreen::stands(const Verdict& verdict) {
    if (!verdict.passes)
        cursor().sendBack(basicCause_, verdict);
    return verdict.passes;
}

void ReviewScreen::endCorrection() {
    setCorrecting(false);
    cursor().place(grid_);
}

void ReviewScreen::setCorrecting(bool correcting) {
    list_.setEnabled(!correcting);
    basicCause_.setEnabled(correcting);
    modify_.setVisible(!correcting);
    exit_.setVisible(!correcting);
    save_.setVisible(correcting);
    cancel_.setVisible(correcting);
}

} // namespace quorvane::deaths
