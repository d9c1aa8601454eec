/*
 * Shows a code table, named at run time, as a grid of codes and descriptions. The name leads to
 * the table's declaration, which supplies the columns and, when wanted, the index.
 */
#include "catalogs/screens/code_table_viewer.h"

#include "catalogs/screens/exit_button.h"
#include "forms/desk.h"
#include "forms/row_grid.h"
#include "site/site.h"

namespace quorvane::catalogs {
namespace {

using namespace forms;

const site::Declaration& declarationOf(const site::Site& site, const QString& name) {
    const site::Declaration* declared = site::findTable(name.toStdString());
    // An unknown name ends in an error that carries the path where the table's file would be, so
    // the constructor never gets a null declaration.
    if (!declared)
        throw table::Error(table::Error::Kind::Missing, site.crutadata() / text::toPath(name + ".dbf"));
    return *declared;
}

// With an empty second title, trimming also removes the line break, so no blank line is left under
// the first.
QLabel& titleLines(const CodeTableView& view) {
    QLabel& title = heading((view.ctitulotabla + '\n' + view.ctitulotabla2).trimmed(), "lbltitulo");
    title.setStyleSheet(QString("font-size: %1pt").arg(view.ntamano));
    return title;
}

} // namespace

CodeTableViewer::CodeTableViewer(Desk& desk, const site::Site& site, const Window& window, const CodeTableView& view)
    : Screen(desk, {.name = window.name, .title = window.title}) {
    const site::Declaration& declared = declarationOf(site, view.cnombretabla);
    const table::Table codes = site.open(declared);
    auto& grid =
        add<RowGrid>("Grid1", {{{"Codigo", declared.columns().at(0)}, {"Descripcion", declared.columns().at(1), 44}}});
    // The first declared tag is taken as the code order, so a window that sets inCodeOrder needs a
    // table with at least one tag.
    grid.list(codes, window.inCodeOrder ? codes.cursor(declared.tags().front()) : codes.cursor());
    setContent(column({titleLines(view), grow(grid), buttons({addExitButton(*this)})}));
}

void vertabla(Desk& desk, const site::Site& site, const CodeTableView& view) {
    CodeTableViewer viewer(desk, site, {.name = "frmcontablas", .title = "CONSULTA DE TABLAS -  DEFUNCIONES"}, view);
    desk.run(viewer);
}

} // namespace quorvane::catalogs
