/*
 * Offers the external causes of the catalog in a grid and hands back the code of the row picked.
 * The function at the end builds the screen, runs it on the desk and then reads its result. Enter
 * and the "continue" button share one path, which stores the code and closes; "exit" closes
 * without storing, so the result stays empty. One filter serves the first listing and each
 * reordering.
 */
#include "causes/screens/external_cause_list.h"

#include "catalogs/icd_code.h"
#include "forms/button.h"
#include "forms/desk.h"
#include "forms/row_grid.h"
#include "forms/screen.h"
#include "site/site.h"

#include <QStyle>

namespace quorvane::causes {
namespace {

using namespace forms;
using site::catcie10;

// Both cursors of the screen are built from this walk, so a change of order cannot let other codes
// into the list.
table::Walk externalCauses() {
    return {.filter = [](const table::RowView& row) { return catalogs::isExternalCause(text::of(row, catcie10.cod)); },
            .withDeleted = true};
}

class ExternalCauseList final : public Screen {
public:
    ExternalCauseList(Desk& desk, const site::Site& site)
        : Screen(desk, {.name = "consultd", .closeBox = false, .escapeCloses = true}), cie10_(site.open(catcie10)) {
        grid_.list(cie10_, cie10_.cursor(externalCauses()));
        // Column 0 is the code; a click on the other heading sorts by description.
        grid_.onHeadingClicked([this](int column) { orderBy(column == 0 ? catcie10.byCode : catcie10.byDescription); });
        onKey(Qt::Key_Return, [this] { pick(); });

        auto& first = add<Button>("first", {.tip = "Ir al inicio del archivo", .arrow = Button::Arrow::First});
        auto& last = add<Button>("last", {.tip = "Ir al final del archivo", .arrow = Button::Arrow::Last});
        auto& take = add<Button>("continue", {.tip = "Regresa el registro seleccionado"});
        auto& exit = add<Button>("exit", {.tip = "Salir de la consulta"});
        take.setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
        exit.setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
        first.onPressed([this] { jump(&Grid::first); });
        last.onPressed([this] { jump(&Grid::last); });
        take.onPressed([this] { pick(); });
        exit.onPressed([this] { close(); });
        setContent(
            column({heading("Códigos de Causas Externas"), grow(grid_), row({first, last, stretch(), take, exit})}));
    }

    [[nodiscard]] const std::optional<QString>& envia3() const { return picked_; }

private:
    // The record number has to be read before the grid gets its new cursor; it then brings the
    // same record back in the new order, wherever it now falls.
    void orderBy(const table::Tag& tag) {
        const table::RecordNumber current = grid_.currentRecord();
        grid_.list(cie10_, cie10_.cursor(tag, externalCauses()));
        grid_.goTo(current);
    }

    // Takes the grid's own method as an argument, so both buttons share the step that sends the
    // cursor back to the list.
    void jump(void (Grid::*toEnd)()) {
        (grid_.*toEnd)();
        cursor().moveTo(grid_);
    }

    // With no current row nothing is stored, yet the screen closes all the same; the caller then
    // gets what "exit" would give.
    void pick() {
        if (const auto row = grid_.current())
            picked_ = text::trimmed(*row, catcie10.cod);
        close();
    }

    table::Table cie10_;
    // Narrow enough for the main window's background to show round the list on the smallest display of an office; a
    // title longer than its column scrolls across.
    RowGrid& grid_ =
        add<RowGrid>("Grid1", {.fields = {{"Código", catcie10.cod}, {"Descripción", catcie10.desc, 96}}, .lines = 18});
    std::optional<QString> picked_;
};

} // namespace

// The result is copied into the return value before the screen, which owns it, is destroyed.
std::optional<QString> consultd(Desk& desk, const site::Site& site) {
    ExternalCauseList list(desk, site);
    desk.run(list);
    return list.envia3();
}

} // namespace quorvane::causes
