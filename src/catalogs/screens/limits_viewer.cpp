/*
 * Shows the accepted ranges in two panels, one for the birth and one for pregnancies and children.
 * The constructor reads them once, so an open window keeps the values it started with. linesOf
 * makes a form row of each Line and adds a display for either end of its range.
 */
#include "catalogs/screens/limits_viewer.h"

#include "catalogs/limits.h"
#include "catalogs/screens/exit_button.h"
#include "forms/box.h"
#include "forms/panels.h"

namespace quorvane::catalogs {
namespace {

using namespace forms;

// The last two members have defaults, so a line may leave out its captions: those about the birth
// give their own, those about children take "Valor Minimo" and "Valor Maximo".
struct Line {
    const char* answer;
    const char* columnEnding; ///< after "ranmin" and "ranmax"
    Bounds bounds;
    const char* minimum = "Valor Minimo";
    const char* maximum = "Valor Maximo";
};

Item linesOf(Screen& viewer, std::initializer_list<Line> lines) {
    const auto box = [&](const QString& name, int limit) -> Item {
        auto& display = viewer.add<Display>(name, {.width = 4, .alignment = Qt::AlignRight});
        display.setText(QString::number(limit));
        return display;
    };
    // Both panels' boxes stand in the same columns.
    const auto beside = [](const QString& text) -> Item {
        QLabel& words = label(text);
        // The width is measured on one fixed caption in the label's own font, so it is equal in
        // both panels. A caption wider than this minimum would push its own panel out of line with
        // the other.
        words.setMinimumWidth(words.fontMetrics().horizontalAdvance("Tiempo Maximo") + 24);
        words.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return words;
    };
    std::vector<std::vector<Item>> cells;
    for (const Line& line : lines) {
        // The ending "eda" names the displays "ranmineda" and "ranmaxeda", like the columns the
        // values come from. A braced list is evaluated from left to right, so the minimum's
        // display is added before the maximum's.
        cells.push_back({grow(line.answer), beside(line.minimum),
                         box(QString("ranmin") + line.columnEnding, line.bounds.minimum), beside(line.maximum),
                         box(QString("ranmax") + line.columnEnding, line.bounds.maximum)});
    }
    return form(cells);
}

} // namespace

LimitsViewer::LimitsViewer(Desk& desk, const site::Site& site)
    : Screen(desk, {.name = "frmrangos", .title = "TABLA DE RANGOS"}) {
    const Limits limits = readLimits(site);
    const Item birth =
        linesOf(*this, {{"Edad de la Madre", "eda", limits.motherAge, "Edad Minima", "Edad Maxima"},
                        {"Peso del Nacido Vivo (En Gramos)", "peso", limits.weight, "Peso Minimo", "Peso Maximo"},
                        {"Duracion del Embarazo (En Semanas)", "emb", limits.weeks, "Tiempo Minimo", "Tiempo Maximo"}});
    const Item children = linesOf(*this, {{"Numero de Hijos Actualmente Vivos", "hij", limits.childrenAlive},
                                          {"Numero de Hijos Nacidos Vivos que Fallecieron", "fal", limits.childrenDead},
                                          {"Numero de Abortos y de Nacidos Muertos", "abo", limits.abortions},
                                          {"Numero Total de Embarazos", "tem", limits.pregnancies}});
    setContent(column({heading("Rango de Variables"), panel({}, birth), panel("Embarazos e Hijos", children),
                       buttons({addExitButton(*this)})}));
}

} // namespace quorvane::catalogs
