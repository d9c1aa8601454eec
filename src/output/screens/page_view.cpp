/*
 * Shows a single page, scaled to a zoom, in a scrolling viewport. showPage, setZoom and a resize
 * all lead to arrange, which sets the scroll bars' ranges from sheetSize and asks for a repaint;
 * paintEvent then places the sheet by the same size and the bars' values. Until a page is shown,
 * arrange does nothing and paintEvent fills just the ground.
 */
#include "output/screens/page_view.h"

#include <QPainter>
#include <QScrollBar>

namespace quorvane::output {
namespace {

constexpr QSize borders{28, 28};
constexpr double pageUnitsPerInch = 720;

} // namespace

PageView::PageView(forms::Screen& owner, const Options&) : Control(owner, *this, {}) {
    // A bar that came and went would change the width that the page is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(60);
    verticalScrollBar()->setSingleStep(60);
}

void PageView::showPage(const Page& page) {
    page_ = &page;
    verticalScrollBar()->setValue(0);
    arrange();
}

void PageView::setZoom(int zoom) {
    zoom_ = zoom;
    arrange();
}

int PageView::percentage() const {
    // Undoes the last formula of sheetSize, whatever zoom is set: 960 pixels at 96 dpi for a page
    // 7200 units wide give 100. A page must have been shown.
    return qRound(100 * sheetSize().width() * pageUnitsPerInch / logicalDpiX() / page_->size.width());
}

QSize PageView::sheetSize() const {
    const QSize room = viewport()->size() - borders;
    if (zoom_ == wholePage)
        return page_->size.scaled(room, Qt::KeepAspectRatio);
    if (zoom_ == pageWidth)
        return {room.width(), page_->size.height() * room.width() / page_->size.width()};
    return page_->size * (logicalDpiX() / pageUnitsPerInch * zoom_ / 100);
}

void PageView::arrange() {
    if (!page_)
        return;
    const QSize hidden = (sheetSize() + borders - viewport()->size()).expandedTo({0, 0});
    horizontalScrollBar()->setRange(0, hidden.width());
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setRange(0, hidden.height());
    verticalScrollBar()->setPageStep(viewport()->height());
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent*) {
    arrange();
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x8a939c));
    if (!page_)
        return;
    // A sheet with room around it is centred, a larger one keeps half of borders: a view 800 wide
    // gives a sheet of 600 a margin of 100, one of 1000 a margin of 14.
    const QSize margins = (viewport()->size() - sheetSize()).expandedTo(borders) / 2;
    const QRect sheet(
        {margins.width() - horizontalScrollBar()->value(), margins.height() - verticalScrollBar()->value()},
        sheetSize());
    painter.fillRect(sheet.translated(3, 3), QColor(0x5d656d));
    painter.fillRect(sheet, Qt::white);
    paint(*page_, painter, sheet);
}

} // namespace quorvane::output
