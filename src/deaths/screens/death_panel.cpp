#include "deaths/screens/death_panel.h"

#include "forms/panels.h"

namespace quorvane::deaths {

using namespace forms;
using registers::Level;

/// Narrow enough for the smallest display of an office, 1024 pixels wide, to show the main window's background round
/// the screen; a longer value scrolls within its box.
constexpr int pageWidth = 960;

DeathPanel::DeathPanel(const registers::PanelHost& host) : sheet_(host), pages_(host.screen.add<Pages>("Pageframe1")) {
    const Item left = column({office_.serialItem(), office_.item(), identity_.item(), grow(deceased_.item())});
    const Item right = column({residence_.item(), grow(occurrence_.item())});
    // The right column's lines are the shorter, and its heading's hints take what it needs.
    pages_.addPage("Pagina - 1", row({grow(left, 6), grow(right, 5)}));
    const QWidget& secondPage = pages_.addPage("Pagina - 2", column({causes_.item(), grow(certifier_.item())}));
    pages_.setFixedWidth(pageWidth);

    // Among the causes the pointer is at work, reading descriptions: only the frame and the first page lift a check.
    sheet_.skipChecksOver(pages_);
    host.screen.onPointerOver(secondPage, [] {});
    pages_.onTurned([this] { causes_.lines.hideDescription(); });
    clear();
}

void DeathPanel::store(table::Row& row) const {
    const table::Row before = row;
    sheet_.boxes.store(row);
    dropImpossibleMaternity(row, before);
}

void DeathPanel::setEditable(bool editable) {
    sheet_.boxes.setEditable(editable);
    causes_.lines.hideDescription();
}

Control& DeathPanel::firstBox() {
    return sheet_.use == registers::Use::Entry ? office_.serial : office_.place.box(Level::Department);
}

bool DeathPanel::passesSaveChecks() {
    if (const auto objection = objectionTo(essentials(), sheet_.profile.saveRules)) {
        sheet_.screen.tell("Validacion de datos", objection->text, Icon::None);
        sheet_.screen.cursor().place(boxOf(*objection));
        return false;
    }
    if (sheet_.profile.closesGapsOnSave)
        causes_.lines.closeGaps();
    return true;
}

Essentials DeathPanel::essentials() const {
    return {.office = office_.place.typed(),
            .registered = office_.registered.typed(),
            .died = occurrence_.died.typed(),
            .sex = deceased_.deceased().sex,
            .lines = causes_.lines.typed(),
            .basicCause = causes_.basicCause.code.text()};
}

Box& DeathPanel::boxOf(const Objection& objection) const {
    using enum Objection::Answer;
    switch (objection.answer) {
    case OfficeDepartment:
        return office_.place.box(Level::Department);
    case OfficeProvince:
        return office_.place.box(Level::Province);
    case OfficeDistrict:
        return office_.place.box(Level::District);
    case RegistrationDay:
        return office_.registered.day;
    case DeathDay:
        return occurrence_.died.day;
    case DeathMonth:
        return occurrence_.died.month;
    case DeathYear:
        return occurrence_.died.year;
    case Sex:
        return deceased_.sex;
    case LineCode:
        return causes_.lines.code(objection.line);
    case LineWording:
        return causes_.lines.wording(objection.line);
    case BasicCause:
        break;
    }
    return causes_.basicCause.code;
}

} // namespace quorvane::deaths
