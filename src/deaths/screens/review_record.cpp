/*
 * Creates the read-only boxes that show the review's current record. Each function that returns an
 * item adds its boxes to the screen and stores, for each, a loader that fills it from a row;
 * load() then runs the loaders. The items must therefore be asked for before the first load, or
 * their boxes stay empty until the next one. One pop-up, shared by the cause lines, names the code
 * under the pointer.
 */
#include "deaths/screens/review_record.h"

#include "catalogs/answers.h"
#include "catalogs/icd_code.h"
#include "deaths/cause_columns.h"
#include "forms/screen.h"
#include "forms/theme.h"

#include <QPainter>

namespace quorvane::deaths {
namespace {

using namespace forms;
using site::defunciones;

constexpr int widening = 0;
constexpr QSize tickSize{20, 20};

Item flushRight(const QString& text) {
    return row({gap(12), stretch(), text});
}

QPixmap tick() {
    // Drawn at 40 by 40, twice the size at which state() shows it, so the points below are in the
    // doubled scale. The fill is needed because a new pixmap starts with undefined content.
    QPixmap image(tickSize * 2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor("#2e8540"), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({{8, 22}, {17, 31}, {32, 10}}));
    return image;
}

} // namespace

ReviewRecord::ReviewRecord(Screen& screen, const site::Site& site, const catalogs::IcdCatalog& cie10)
    : screen_(screen), site_(site), cie10_(cie10), popUp_(screen.add<Panel>("Cont6", {"Descripcion de Codigo CIE10"})) {
    description_.setWordWrap(true);
    // The fixed width makes a long title wrap and grow downwards instead of widening the pop-up.
    description_.setFixedWidth(380);
    setRole(popUp_.with(column({describedCode_, description_})), "help");
}

// The first row holds the headings. Lines of the chain end with their interval; the two after it
// have no interval, and use that room for the violent death answer and for the certifier.
std::vector<std::vector<Item>> ReviewRecord::causeLines() {
    std::vector<std::vector<Item>> lines{
        {{}, span("Causa", 2), span(flushRight("Intervalo entre la enfermedad y la muerte"), 2)}};
    for (std::size_t index = 0; index < lineCount; ++index) {
        const CauseColumns& line = causeColumns[index];
        Display& code = cell("txtcau_" + line.letter, 5, line.code);
        Display& wording = cell("txtdes_" + line.letter, widening, line.wording);
        // `code` and `wording` refer to boxes on the screen, not to locals of the loop, so the
        // handler may keep them. The text is read when the pointer arrives, and so belongs to the
        // record then loaded.
        screen_.onPointerOver(code, [this, &code, &wording] { describe(code.text(), wording); });
        // Moving from the code to its wording closes the pop-up here; the grid and load() close it
        // in the other cases.
        screen_.onPointerOver(wording, [this] { hideDescription(); });
        if (index < chainLength)
            lines.push_back({"Causa_" + line.letter, code, grow(wording, 2), flushRight(line.letter + ")"),
                             grow(cell("txtin" + line.letter, widening, line.interval))});
        else if (index == chainLength)
            lines.push_back({"Otras Causas", code, wording, flushRight("Muerte Violenta?"),
                             answer("Muerteviolenta", defunciones.cd64codvio, site::t64)});
        else
            lines.push_back({{},
                             code,
                             wording,
                             flushRight("certificado por"),
                             answer("certificadopor", defunciones.dp71med, site::t71)});
    }
    return lines;
}

Item ReviewRecord::ageLimits() {
    // Makes the text function for one limit. The catalog is opened once and copied into both
    // functions. They read the stored basic cause, so a correction being typed does not move the
    // limits until the record is loaded again.
    const auto limit = [catalog = site_.open(site::catcie10)](const table::Column& column) -> Text {
        return [=](const table::RowView& row) {
            const QString code = catalogs::plainCode(text::of(row, defunciones.cd63caubas));
            return catalogs::lookUp(catalog, site::catcie10.byCode, code, column).value_or("");
        };
    };
    return row({"Edad Min Cie10", box("txtminedad", 5, limit(site::catcie10.linf)), gap(), "Edad Max Cie10",
                box("txtmaxedad", 5, limit(site::catcie10.lsup))});
}

Item ReviewRecord::state() {
    const auto corrected = [](const table::RowView& row) { return row.logical(defunciones.ctrlmodif); };
    QLabel& mark = picture(tick(), tickSize, "imgok");
    keepRoom(mark);
    // The mark is no Display, so box() cannot serve it and its loader is added by hand.
    // `corrected` is copied into this loader and into `words`, which keeps mark and wording in
    // agreement.
    loaders_.emplace_back([=, &mark](const table::RowView& row) { mark.setVisible(corrected(row)); });
    const Text words = [=](const table::RowView& row) { return corrected(row) ? "Modificado" : "No Modificado"; };
    return row({"Estado de Actualizacion", box("TXTESTADO", 12, words), mark});
}

Item ReviewRecord::certifier() {
    return screen_.add<Panel>("Cont4").with(form({
        {"Certifica", answer("txtcertifica", defunciones.cd61cocer, site::t71)},
        {"Nombre", cell("txtnombre", 26, defunciones.dp72nombre)},
        {"CMP", cell("txtcmp", 9, defunciones.dp74cmp)},
        {"DNI", cell("txtdni", 9, defunciones.dp73dni)},
        {"Profesion", cell("txtprofesion", widening, defunciones.dp76profes)},
    }));
}

Item ReviewRecord::origin() {
    using site::kutadisa;
    // The catalog is opened once and kept in the function. A code that it lacks leaves the name
    // empty, while the box beside it still shows the code.
    const Text name = [disas = site_.open(kutadisa)](const table::RowView& row) {
        const QString code = text::of(row, defunciones.coddisa);
        return catalogs::lookUp(disas, kutadisa.byCode, code, kutadisa.distdscl).value_or("");
    };
    return panel("Origen", row({"Disa", cell("txtdisa", 3, defunciones.coddisa), box("txtdesdisa", widening, name)}));
}

void ReviewRecord::load(const table::RowView& row) {
    // The pop-up describes a code of the previous record, so it goes before the boxes change.
    hideDescription();
    for (const auto& loader : loaders_)
        loader(row);
}

// The one place where a Display gets its loader; cell() and answer() come through here. Each call
// adds a box and a loader, so asking twice for an item would create its boxes twice.
Display& ReviewRecord::box(const QString& name, int width, Text text) {
    auto& made = screen_.add<Display>(name, {.width = width});
    loaders_.emplace_back([&made, text = std::move(text)](const table::RowView& row) { made.setText(text(row)); });
    return made;
}

Display& ReviewRecord::cell(const QString& name, int width, const table::Column& column) {
    return box(name, width, [column](const table::RowView& row) { return text::of(row, column); });
}

Display& ReviewRecord::answer(const QString& name, const table::Column& column, const site::CodeTable& answers) {
    // The answers are read into `known` when the box is made, and serve each record loaded later.
    // A code without a description leaves the box empty.
    return box(name, widening, [column, known = catalogs::Answers(site_, answers)](const table::RowView& row) {
        return known.describe(text::of(row, column)).value_or("");
    });
}

// Causes that are not filled in have nothing to name, so an empty code closes the pop-up. For a
// known code the texts are set first, and the pop-up is then placed beside the given widget.
void ReviewRecord::describe(const QString& code, const QWidget& beside) {
    if (code.isEmpty())
        return hideDescription();
    if (const auto entry = cie10_.find(code)) {
        describedCode_.setText(entry->cod);
        description_.setText(entry->desc);
        floatBeside(popUp_, beside);
    }
}

} // namespace quorvane::deaths
