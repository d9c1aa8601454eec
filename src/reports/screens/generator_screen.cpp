/*
 * Crosses two variables of a register and delivers the resulting table. A run checks the choices,
 * gathers them into a query, keeps the cross-tab in result_ and shows it in two grids. Preview,
 * printing and export read that same member, so they deliver the last completed run and not what
 * the controls say now. The three buttons for them stay hidden until a result has been shown.
 */
#include "reports/screens/generator_screen.h"

#include "output/screens/picture_button.h"
#include "output/screens/print_screen.h"
#include "output/spreadsheet.h"
#include "output/typesetter.h"
#include "reports/crosstabs/cause_hierarchy.h"
#include "reports/screens/delivery.h"

#include <QScopeGuard>

namespace quorvane::reports {
namespace {

using namespace forms;
using output::addPictureButton;
using output::Destination;

/// Every field under its own name; those from `firstCount` on stand to the right.
void listIn(Grid& grid, const output::WorkTable& table, std::size_t firstCount) {
    constexpr int widest = 60;
    // The same simplified text is measured below and listed by the grid, so the widths fit what is
    // shown.
    const auto cell = [&table](int row, int column) { return output::shown(table.rows()[row][column]).simplified(); };
    const int rows = static_cast<int>(table.rows().size());
    const QFontMetrics metrics = grid.fontMetrics();

    std::vector<Grid::Heading> headings;
    for (const output::Column& column : table.columns()) {
        int pixels = 0;
        // Headings are added one for each column, so their number so far is the index of the
        // column being measured.
        for (int row = 0; row < rows; ++row)
            pixels = std::max(pixels, metrics.horizontalAdvance(cell(row, static_cast<int>(headings.size()))));
        // Turns pixels into a width counted in letters "S", kept from 5 to 60. With an "S" of 10
        // pixels, 83 pixels give 9, an empty column gives 5 and 700 pixels give 60.
        headings.push_back({column.name, std::clamp(pixels / metrics.horizontalAdvance('S') + 1, 5, widest),
                            headings.size() < firstCount ? Qt::AlignLeft : Qt::AlignRight});
    }
    // A grid gives its spare room to its widest column, which is to be the labels'.
    if (firstCount < headings.size())
        headings.front().width = std::ranges::max(headings, {}, &Grid::Heading::width).width;
    grid.setHeadings(headings);
    grid.list(rows, cell);
}

} // namespace

// The panels get the address of the member generator_, which lives as long as they need it, and
// not that of the parameter, which is moved from. The export panel takes the address of
// spreadsheet_ and so has to be initialised after it.
GeneratorScreen::GeneratorScreen(Desk& desk, site::Site& site, Generator generator)
    : Screen(desk, {.name = generator.screenName, .title = "Generador de reportes bidimensionales", .fillsDesk = true}),
      site_(site), generator_(std::move(generator)),
      rows_(add<VariablePanel>("cntfilas", {&generator_, VariablePanel::Side::Rows, site.today()})),
      columns_(add<VariablePanel>("cntcolumnas", {&generator_, VariablePanel::Side::Columns, site.today()})),
      period_(add<PeriodBoxes>("rangofechas", {generator_.dateCaption, Period::yearUpTo(site.today())})),
      places_(add<PlaceSelectors>("cntubigeo", {&site, generator_.places})),
      office_(add<PlaceLists>("LRNV",
                              {"Lugar de regristro del nacido vivo",
                               healthOrganisation(site, generator_.byCause ? TopOrder::Stored : TopOrder::ByCode)})),
      preview_(addPictureButton(*this, "cmdvista", Destination::Preview, [this] { previewResult(); })),
      print_(addPictureButton(*this, "cmdimprimir", Destination::Printer, [this] { printResult(); })),
      spreadsheet_(addPictureButton(*this, "cmdexcel", Destination::Spreadsheet,
                                    [this] {
                                        pages_.bringToFront(resultsPage());
                                        export_.open();
                                    })),
      export_(
          add<ExportPanel>("cntexportar", {&site, [this]() -> const Crosstab& { return result_; }, &spreadsheet_})) {
    addPages();
    // The period stands under the columns: beside the variables of births, which take two columns each, it would not
    // fit on the smallest display. The cursor goes on from the columns to it, as ever.
    setContent(column({
        row({rows_, column({columns_, period_}), stretch()}),
        grow(pages_),
        buttons({consult_, preview_, print_, spreadsheet_,
                 add<Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }})}),
    }));
    ocultarbotones();
}

// The order of the pages is what resultsPage() counts on: the results come at index 3 with the
// page of causes and at 2 without it. A page added before them changes both numbers.
void GeneratorScreen::addPages() {
    pages_.addPage("Parametros UBIGEO", column({places_}));
    pages_.addPage("Parametros DISA", column({office_, stretch()}));
    if (generator_.byCause) {
        cause_ = &add<PlaceLists>("CIEX", {"Jerarquia CIE 10", causeHierarchy(site_)});
        pages_.addPage("CIE 10", column({*cause_, stretch()}));
    }
    // The export goes with the results that it writes, below them.
    pages_.addPage("Resultados", column({cabrep_, grow(rep01_), export_}));
}

void GeneratorScreen::consult() {
    consult_.setEnabled(false);
    // Enables the button again on every way out, be it a refused condition, an exception or a
    // finished run.
    const auto enableAgain = qScopeGuard([this] { consult_.setEnabled(true); });

    // Only a generator of deaths refuses the same variable on both sides; the others go on to the
    // dates.
    const bool different = rows_.variable().number != columns_.variable().number;
    if (!passes(different || !generator_.ofDeaths(),
                "La condicion de la consulta debe ser diferente en filas y columnas"))
        return;
    // Here the buttons vanish before the dates are checked, so a refused run leaves them hidden.
    // In the other generators they stay, and still deliver the former result.
    if (generator_.byCause)
        ocultarbotones();
    if (!vfc())
        return;
    // If counting throws, the assignment does not happen and result_ keeps the former cross-tab.
    result_ = crosstabOf(site_, generator_, valores());
    muestraresult();
}

bool GeneratorScreen::passes(bool condition, const QString& message) const {
    if (!condition)
        tell("Mensaje del sistema", message, Icon::None);
    return condition;
}

bool GeneratorScreen::vfc() {
    // An empty date comes before every other, so an empty final date gets the first message.
    const Period period = period_.period();
    // A missing initial date passes the first test and is caught by the second. Passing both also
    // proves the final date valid, since it is not before a valid one.
    if (passes(period.first() <= period.last(), "La fecha inicial debe ser menor que la decha final") &&
        passes(period.first().isValid(), "Las fechas deben ser ingresadas en formatos validos"))
        return true;
    cursor().place(period_.firstBox());
    return false;
}

Query GeneratorScreen::valores() const {
    Query query{.valuefilas = rows_.variable().number,
                .valuecolumnas = columns_.variable().number,
                .rowYear = rows_.year(),
                .columnYear = columns_.year(),
                .period = period_.period(),
                .office = office_.choice(),
                .cause = cause_ ? cause_->choice() : Hierarchy::Choice()};
    // The places add their own restrictions to the query that the other controls have filled.
    places_.restrict(query);
    return query;
}

void GeneratorScreen::muestraresult() {
    // Counting every column as a label aligns this whole grid to the left; in the next one only
    // the first column is a label, and the rest stand to the right.
    listIn(cabrep_, result_.cabrep, result_.cabrep.columns().size());
    listIn(rep01_, result_.rep01, 1);
    pages_.bringToFront(resultsPage());
    for (Button* button : {&preview_, &print_, &spreadsheet_})
        button->show();
    // The name typed for an earlier result goes, so that an export left blank takes the name of
    // the new layout.
    export_.clearName();
}

void GeneratorScreen::ocultarbotones() {
    for (Button* button : {&preview_, &print_, &spreadsheet_}) {
        // The hidden buttons keep their room, so the row does not shift when they appear.
        keepRoom(*button);
        button->hide();
    }
}

void GeneratorScreen::previewResult() {
    preview(desk(), site_, result_.report);
    // Runs once the preview has closed, and writes the table to the data directory under the
    // layout's name without asking.
    output::writeSpreadsheet(result_.rep01, site_.crutadata() / text::toPath(result_.report.layout.name + ".XLS"),
                             site_.files());
}

void GeneratorScreen::printResult() {
    output::choosePrinterAndPrint(desk(), output::typeset(result_.report), result_.report.layout.name,
                                  site_.crutadata());
}

} // namespace quorvane::reports
