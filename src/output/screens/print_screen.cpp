/*
 * Lets the user choose a printer or a PDF file, a range of pages and the copies, and sends the
 * pages there. The code of the entry chosen in printer_ steers it all: empty means the file,
 * otherwise it is the printer's name. That choice decides which boxes are enabled and, in send,
 * whether printToPdf or print is called. send closes the screen only after success.
 */
#include "output/screens/print_screen.h"

#include "forms/box.h"
#include "forms/button.h"
#include "forms/choices.h"
#include "forms/desk.h"
#include "forms/screen.h"
#include "output/file_name.h"
#include "output/printing.h"
#include "text/stored.h"

#include <QPrinterInfo>

namespace quorvane::output {
namespace {

using namespace forms;

/// The file is the destination without a code.
std::vector<Entry> destinations() {
    std::vector<Entry> entries;
    for (const QString& printer : QPrinterInfo::availablePrinterNames())
        entries.push_back({printer, printer});
    // Comes last and is there even when the system has no printers.
    entries.push_back({{}, "Archivo PDF"});
    return entries;
}

/// Qt's own dialog is a window of the system, in front of which keys typed ahead would be lost.
class PrintScreen final : public Screen {
public:
    PrintScreen(Desk& desk, const std::vector<Page>& pages, QString name, std::filesystem::path folder)
        : Screen(desk, {.name = "imprimir", .title = "Imprimir", .escapeCloses = true}), pages_(pages),
          name_(std::move(name)), folder_(std::move(folder)) {
        setContent(column({
            form({
                {"Impresora", printer_},
                {"Archivo", file_},
                {"Páginas", row({"de la", first_, "a la", last_, gap(24), "Copias", copies_})},
            }),
            buttons({add<Button>("cmdimprimir", {.caption = "&Imprimir", .action = [this] { send(); }}),
                     add<Button>("cmdcancelar", {.caption = "&Cancelar", .action = [this] { close(); }})}),
        }));
        // The box is still empty, so this proposes the name in the folder.
        file_.setText(text::fromPath(pdfFile()));
        printer_.setEntries(destinations());
        printer_.choose(QPrinterInfo::defaultPrinterName());
        printer_.onChanged([this] {
            file_.setEnabled(toFile());
            copies_.setEnabled(!toFile());
        });
        // Enables the right boxes for the first choice, before the user changes anything.
        printer_.runChanged();
    }

private:
    [[nodiscard]] int count() const { return static_cast<int>(pages_.size()); }
    [[nodiscard]] bool toFile() const { return printer_.chosen().code.isEmpty(); }
    // An absolute path to the right of / replaces folder_ rather than being added to it.
    [[nodiscard]] std::filesystem::path pdfFile() const { return folder_ / fileMeantBy(file_.text(), name_, ".pdf"); }

    void send() {
        // The ends may be entered in either order: 5 and 2 give from 2 and to 5, hence 4 pages
        // from index 1. The spinners' limits keep both inside pages_.
        const auto [from, to] = std::minmax<int>({first_.value(), last_.value()});
        const std::span<const Page> chosen = std::span(pages_).subspan(from - 1, to - from + 1);
        const QString file = text::fromPath(pdfFile());
        if (toFile() && !printToPdf(chosen, file))
            return tell("Imprimir", "No se pudo escribir el archivo " + file, Icon::Stop);
        if (!toFile() && !print(chosen, printer_.chosen().code, copies_.value()))
            return tell("Imprimir", "No se pudo imprimir en " + printer_.chosen().name, Icon::Stop);
        if (toFile())
            tellDone("Imprimir", "Se ha guardado el archivo " + file);
        close();
    }

    // Belongs to the caller and must outlive the screen. It is declared ahead of the spinners
    // because their limits call count().
    const std::vector<Page>& pages_;
    QString name_;
    std::filesystem::path folder_;
    List& printer_ = add<List>("cmbimpresora");
    Box& file_ = add<Box>("txtarchivo", {.width = 56, .upperCase = false});
    Spinner& first_ = add<Spinner>("spndesde", {.minimum = 1, .maximum = count(), .value = 1});
    Spinner& last_ = add<Spinner>("spnhasta", {.minimum = 1, .maximum = count(), .value = count()});
    Spinner& copies_ = add<Spinner>("spncopias", {.minimum = 1, .value = 1});
};

} // namespace

void choosePrinterAndPrint(Desk& desk, const std::vector<Page>& pages, const QString& name,
                           const std::filesystem::path& folder) {
    PrintScreen screen(desk, pages, name, folder);
    desk.run(screen);
}

} // namespace quorvane::output
