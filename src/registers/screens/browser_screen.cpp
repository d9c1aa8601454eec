/*
 * Keeps the record list and the certificate of one record in a stacked layout, so that one takes
 * the place of the other. A derived screen calls layOut() while it is built; until then parts_ is
 * null, and showRecord() and showList() both use it. showRecord() fills the certificate and turns
 * to it, and showList() ends editing and turns back.
 */
#include "registers/screens/browser_screen.h"

#include <QStackedLayout>

namespace quorvane::registers {

using namespace forms;

BrowserScreen::BrowserScreen(Desk& desk, site::Site& site, const Browsing& browsing, Use use)
    : PanelScreen(desk, site, browsing.carrier, use), grid_(add<RecordGrid>("Grid1", {site, browsing.listing})),
      listPart_(add<Panel>("lista", {.framed = false})), recordPart_(add<Panel>("ficha", {.framed = false})),
      number_(add<Display>("TxtNumReg", {.width = 9})) {}

void BrowserScreen::layOut(const Browsing& browsing, const Extras& extras) {
    auto& both = add<Panel>({}, {.framed = false});
    // Qt makes the first widget added the current one, so the screen opens on the list.
    parts_ = new QStackedLayout(&both);
    parts_->addWidget(&listPart_);
    parts_->addWidget(&recordPart_);
    both.setMinimumSize(certificateRoom);
    setContent(both);

    auto& search = add<SearchPanel>("Cont1", {grid_, which_, browsing.search});
    auto& open = add<Button>("cmdmodifica", extras.open);
    auto& exit = add<Button>("Command3", {"&Salir", "Regresar al Menu Principal", [this] { close(); }});
    listPart_.with(grow(column({
        heading(browsing.listing.heading, "lbltitulo"),
        grow(grid_),
        search,
        buttonBar(*this, {grid_.navigation(), stretch(), extras.besideButtons, gap(18), open, exit}),
    })));
    recordPart_.with(grow(column({
        grow(sheet_),
        row({grow(validation()), gap(18), recordKey(), extras.besideNumber, gap(18), extras.beforeCancel, cancel_}),
    })));
}

Item BrowserScreen::recordKey() {
    // For deaths batch_ stays null, which is why showRecord() tests it before writing the batch
    // number.
    if (which_ == site::deaths)
        return row({"Nº Reg:", number_});
    batch_ = &add<Display>("TxtNumLote", {.width = 7});
    return row({"Nº Reg:", number_, gap(), "NºLote", *batch_});
}

void BrowserScreen::showRecord(const table::RowView& row) {
    // Stays ahead of the first use of panel_ in this method.
    needPanel();
    panel_->load(row);
    number_.setText(text::of(row, which_.codregistr));
    if (batch_)
        batch_->setText(text::of(row, site::nacidviv.numlote));
    // The switch waits until the boxes are filled, so the certificate does not come into view with
    // the data of the record opened before.
    parts_->setCurrentWidget(&recordPart_);
    panel_->pages().bringToFront(0);
}

void BrowserScreen::showList() {
    setEditing(false);
    hideValidation();
    parts_->setCurrentWidget(&listPart_);
    grid_.resume();
}

} // namespace quorvane::registers
