#include "output/printing.h"

#include <QPainter>
#include <QPrinter>

namespace quorvane::output {
namespace {

QPageLayout::Orientation orientationOf(const std::vector<Page>& pages) {
    const QSize sheet = pages.front().size;
    return sheet.width() > sheet.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

void preparePrinter(QPrinter& printer, const std::vector<Page>& pages) {
    printer.setCreator("Quorvane");
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientationOf(pages));
}

bool print(const std::vector<Page>& pages, QPrinter& printer) {
    // The pages bring their own margins.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    const QPageRanges chosen = printer.pageRanges();
    bool first = true;
    for (int number = 1; const Page& page : pages) {
        if (!chosen.contains(number++) && !chosen.isEmpty())
            continue;
        if (!std::exchange(first, false) && !printer.newPage())
            return false;
        paint(page, painter, printer.paperRect(QPrinter::DevicePixel));
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

bool printToPdf(const std::vector<Page>& pages, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    preparePrinter(printer, pages);
    return print(pages, printer);
}

} // namespace quorvane::output
