/*
 * Puts finished pages on paper or into a PDF. Each entry readies its own paint device and hands it
 * to paintAll, which paints one sheet a page. At least one page is needed, because the first
 * decides the orientation.
 */
#include "output/printing.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace quorvane::output {
namespace {

bool paintAll(std::span<const Page> pages, QPagedPaintDevice& device) {
    device.setPageOrientation(pages.front().size == uprightSheet ? QPageLayout::Portrait : QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (const Page& page : pages) {
        // A device begins with its first sheet open, so only the later pages ask for a new one.
        if (&page != &pages.front() && !device.newPage())
            return false;
        paint(page, painter, QRect(0, 0, device.width(), device.height()));
    }
    return painter.end();
}

} // namespace

bool print(std::span<const Page> pages, const QString& printerName, int copies) {
    const QPrinterInfo found = QPrinterInfo::printerInfo(printerName);
    if (found.isNull())
        return false;
    QPrinter printer(found, QPrinter::HighResolution);
    printer.setDocName("Quorvane");
    printer.setCopyCount(copies);
    // The pages bring their own margins, and shrink to the printer's paper where that is smaller.
    printer.setFullPage(true);
    return paintAll(pages, printer) && printer.printerState() != QPrinter::Error;
}

bool printToPdf(std::span<const Page> pages, const QString& file) {
    QSaveFile draft(file);
    if (!draft.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&draft);
    writer.setCreator("Quorvane");
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins({});
    // A failed paintAll skips commit, and the draft is dropped without touching the file of that
    // name.
    return paintAll(pages, writer) && draft.commit();
}

} // namespace quorvane::output
