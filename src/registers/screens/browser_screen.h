#pragma once

#include "registers/screens/panel_screen.h"
#include "registers/screens/search_panel.h"

class QStackedLayout;

namespace quorvane::registers {

/// What a record list takes: as much room as a certificate, so that the window does not jump when a record is opened;
/// and no more than the content of a screen has in the main window maximized on a display of 1024x768, the smallest
/// that offices have, so that the list and its search stand whole there.
constexpr QSize certificateRoom(976, 640);

/// All that tells one register's modification or query screen from the other's.
struct Browsing {
    Carrier carrier;
    Listing listing;
    SearchWording search;
};

/// What modification and query share: the list with its search, or in their place the certificate of one record.
class BrowserScreen : public PanelScreen {
protected:
    /// What a screen adds to the frame.
    struct Extras {
        forms::Button::Options open;
        forms::Item besideButtons;
        forms::Item besideNumber;
        forms::Item beforeCancel;
    };

    BrowserScreen(forms::Desk& desk, site::Site& site, const Browsing& browsing, Use use);

    void layOut(const Browsing& browsing, const Extras& extras);
    void showRecord(const table::RowView& row);
    void showList();

    RecordGrid& grid_;

private:
    [[nodiscard]] forms::Item recordKey();

    forms::Panel& listPart_;
    forms::Panel& recordPart_;
    QStackedLayout* parts_ = nullptr;
    forms::Display& number_;
    forms::Display* batch_ = nullptr;
};

} // namespace quorvane::registers
