/*
 * Asks for a file name and writes the current cross-tab there as a spreadsheet. Opening puts the
 * cursor in the name box; exporting or cancelling hides the panel and returns the cursor to the
 * control that opened it.
 */
#include "reports/screens/export_panel.h"

#include "forms/pickers.h"
#include "forms/screen.h"
#include "output/file_name.h"
#include "output/screens/picture_button.h"
#include "output/spreadsheet.h"

#include <QFileInfo>

namespace quorvane::reports {

using namespace forms;

ExportPanel::ExportPanel(Screen& owner, const Options& options)
    : Panel({.caption = "Exportar resultados a archivo excel"}), owner_(owner), options_(options),
      name_(owner.add<Box>("txtarchivo", {.upperCase = false})), directorio(text::fromPath(options.site->crutadata())) {
    QLabel& prompt = label("Seleccione el nombre y la ubicacion del archivo excel donde se exportara el reporte");
    prompt.setWordWrap(true);
    Button& exportButton =
        output::addPictureButton(owner, "cmdexportar", output::Destination::Spreadsheet, [this] { write(); });
    // Return goes straight to the export button, past the "..." that stands between them.
    name_.onKey(Qt::Key_Return, [&] { owner.cursor().moveTo(exportButton); });
    // The name and the buttons on one line, so that the panel stands low under the results.
    with(column({
        prompt,
        row({grow(name_), owner.add<Button>("cmddirectorio", {.caption = "...", .action = [this] { pickDirectory(); }}),
             gap(18), exportButton,
             owner.add<Button>("cmdcancelar", {.caption = "Cancelar", .action = [this] { dismiss(); }})}),
    }));
    // Hidden, it leaves its room to the results above it.
    hide();
}

void ExportPanel::open() {
    show();
    owner_.cursor().place(name_);
}

void ExportPanel::pickDirectory() {
    if (const auto picked = pickFolder(owner_.desk(), "Seleccione la carpeta", directorio)) {
        directorio = *picked;
        // Only the file name survives from what was typed, so "a/b" contributes "b" to the picked
        // folder.
        name_.setText(directorio + QFileInfo(name_.trimmed()).fileName());
    }
}

void ExportPanel::write() {
    const Crosstab& result = options_.result();
    const QString& layoutName = result.report.layout.name;
    // A blank name is replaced in the box itself, by the name of the result's layout.
    if (name_.isBlank())
        name_.setText(layoutName);
    const std::filesystem::path file = output::fileMeantBy(name_.text(), layoutName, ".XLS");
    // A relative path lands in the data directory, while an absolute one replaces that directory
    // altogether, as the path operator / does. If writing throws, neither the message nor
    // dismiss() is reached, and the panel stays open.
    output::writeSpreadsheet(result.rep01, options_.site->crutadata() / file, options_.site->files());
    owner_.tellDone("Resultado de la consulta",
                    "El Resultado de la consulta se ha Exportado al archivo excel: " + text::fromPath(file));
    dismiss();
}

void ExportPanel::dismiss() {
    hide();
    owner_.cursor().place(*options_.opener);
}

} // namespace quorvane::reports
