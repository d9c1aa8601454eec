/*
 * Lets the clerk choose what to search by, opens the boxes for that choice and runs the search on
 * the grid. The option chosen drives everything: its position is both the SearchBy value and the
 * index of the boxes in use. Typing in a box enables the button, and the cursor's arrival on the
 * button starts search(), which ends with a message or with the found row current in the grid.
 */
#include "registers/screens/search_panel.h"

#include "forms/screen.h"

#include <algorithm>

namespace quorvane::registers {
namespace {

using namespace forms;

/// What is said of a search with nothing to look for, and of one that finds nothing.
struct Complaints {
    QString blankTitle;
    QString blank;
    QString missTitle;
    QString miss;
};

// Both pairs of texts are made before the outcome is known, and search() uses one of them or
// neither.
Complaints complaintsAbout(const Search& search, const site::Register& which) {
    const QString noSurname = "No se Encontro Registros con Apellidos ";
    switch (search.by) {
    case SearchBy::Number:
        return {"Busqueda por NºRegistro", "No ha especificado el Numero de Registro", "Busqueda por NºRegistro",
                "Registro " + recordNumberOf(which, search.number) + " no se Encontro "};
    case SearchBy::FirstSurname:
        return {"Busqueda por Apelldio de la Madre", "No ha especificado el \nApellido Paterno de la Madre",
                "Busqueda por Apellido Paterno", noSurname + search.firstSurname};
    case SearchBy::SecondSurname:
        return {"Busqueda por Apellido de la Madre", "No ha especificado el \nApellido Materno de la Madre",
                "Busqueda por Apellido Materno", noSurname + search.secondSurname};
    case SearchBy::BothSurnames:
        return {"Busqueda por Apellidos de la Madre", "Debe especificar los dos apellidos",
                "Busqueda por Apellido Paterno", noSurname + search.firstSurname + ' ' + search.secondSurname};
    // Leaves the switch for the return below it, so that the function has a result on every path.
    case SearchBy::FormNumber:
        break;
    }
    return {"Busqueda por NºFicha", "No ha especificado el Numero de Ficha", "Busqueda por NºFicha",
            "NºFicha " + search.formNumber + " no se Encontró "};
}

/// A surname longer than its box scrolls within it: four boxes and their labels stand on one line of the smallest
/// display.
Box::Options surnameBox(const table::Tag& tag) {
    // The length comes from the whole key of the index, so a surname can be typed as far as the
    // index can tell it apart.
    return {.length = static_cast<int>(tag.key().size()), .width = 18};
}

} // namespace

SearchPanel::SearchPanel(Screen& owner, const Options& options)
    : Panel({}), owner_(owner), grid_(options.grid), which_(options.which), wording_(options.wording),
      kinds_(owner.add<OptionGroup>("Optiongroup1", {.captions = wording_.options, .columns = 0})),
      number_(owner.add<Box>("txtreg", {.mask = "99999999"})),
      firstSurname_(owner.add<Box>("txtapepat", surnameBox(which_.byFirstSurname))),
      secondSurname_(owner.add<Box>("txtapemat", surnameBox(which_.bySecondSurname))),
      formNumber_(owner.add<Box>("txtficha", {.mask = "999999999"})),
      search_(owner.add<Button>("cmdbuscar", {.caption = "&Buscar", .tip = "Buscar segun Condicion"})) {
    with(column({
        kinds_,
        row({"NºRegistro", number_, gap(), "Ape. Paterno", firstSurname_, gap(), "Ape. Materno", secondSurname_, gap(),
             "NºFicha", formNumber_, gap(), search_, stretch()}),
    }));

    // No option is chosen at first. This comes before onChanged() is set, because offerBoxes()
    // would use -1 as an index in boxesInUse().
    kinds_.choose(-1);
    kinds_.option(static_cast<int>(SearchBy::BothSurnames)).setToolTip(wording_.bothSurnamesTip);
    kinds_.onChanged([this] { offerBoxes(); });
    kinds_.onPicked([this] { owner_.cursor().moveTo(*boxesInUse().front()); });
    for (Box* box : {&number_, &firstSurname_, &secondSurname_, &formNumber_}) {
        // Boxes open only once an option is chosen, and the button only once something is typed,
        // so search() finds an option chosen.
        box->setEnabled(false);
        box->onChanged([this] { search_.setEnabled(true); });
    }

    // Reaching the button is what searches, and every search takes the cursor away: a click cannot search twice.
    search_.setEnabled(false);
    search_.onEntered([this] { search(); });
}

void SearchPanel::offerBoxes() {
    const auto inUse = boxesInUse();
    // For BothSurnames the two surname boxes open and the other two close.
    for (Box* box : {&number_, &firstSurname_, &secondSurname_, &formNumber_})
        box->setEnabled(std::ranges::count(inUse, box) > 0);
}

void SearchPanel::search() {
    // The cursor leaves the button before any message is shown; a later step may move it on to a
    // box.
    owner_.cursor().place(grid_);
    if (grid_.storedAtOpening() == 0)
        return owner_.tell(wording_.emptyRegisterTitle, wording_.emptyRegister, Icon::None);

    const Complaints complaints = complaintsAbout(asked(), which_);
    // One blank box is enough: with both surnames asked and only the second missing, this
    // complains and puts the cursor on the first.
    if (const auto boxes = boxesInUse(); std::ranges::any_of(boxes, &Box::isBlank)) {
        owner_.tell(complaints.blankTitle, complaints.blank, Icon::Warning);
        owner_.cursor().place(*boxes.front());
    } else if (!grid_.search(asked())) {
        owner_.tell(complaints.missTitle, complaints.miss);
    }
}

Search SearchPanel::asked() const {
    // All four boxes are read, in use or not; `by` says which of them count.
    return {static_cast<SearchBy>(kinds_.chosen()), number_.trimmed(), firstSurname_.trimmed(),
            secondSurname_.trimmed(), formNumber_.trimmed()};
}

std::vector<Box*> SearchPanel::boxesInUse() const {
    // The order must follow SearchBy and the captions in `wording_.options`: position 3 gives both
    // surname boxes. An option must have been chosen before this is called.
    const std::vector<Box*> byOption[] = {
        {&number_}, {&firstSurname_}, {&secondSurname_}, {&firstSurname_, &secondSurname_}, {&formNumber_},
    };
    return byOption[kinds_.chosen()];
}

} // namespace quorvane::registers
