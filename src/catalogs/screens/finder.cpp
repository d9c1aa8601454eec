/*
 * Joins a search box, its options and a grid over one catalog, all placed on a screen that the
 * caller owns. Typing in the box calls filter, which searches with the field and position chosen
 * at that moment and hands the result to the grid. The listing supplies the texts and columns and
 * decides whether choosing an option keeps the search text. Enter depends on where the cursor has
 * been, which lflagEnter_ records as the box and the grid are entered.
 */
#include "catalogs/screens/finder.h"

#include "forms/box.h"
#include "forms/panels.h"
#include "forms/screen.h"
#include "site/site.h"

#include <QHeaderView>

namespace quorvane::catalogs {
namespace {

using namespace forms;

std::vector<table::Column> searchedColumns(const Listing& listing) {
    std::vector<table::Column> columns;
    for (const SearchField& field : listing.fields)
        columns.push_back(field.column);
    return columns;
}

} // namespace

// The members are built in the order of their declaration, and that order matters: listing_ takes
// over the argument, catalog_ is opened from it, and search_ works on catalog_. After the move,
// read listing_ and not `listing`.
Finder::Finder(Screen& owner, const site::Site& site, Listing listing, EmptiedBox emptied)
    : owner_(owner), listing_(std::move(listing)), catalog_(site.open(*listing_.catalog)),
      search_(catalog_, searchedColumns(listing_), listing_.scope), box_(addBox(emptied)),
      grid_(owner.add<RowGrid>("GridUbigeo", {.fields = listing_.columns, .lines = 13})), fields_(addFieldOptions()),
      positions_(owner.add<OptionGroup>("optposicion", {.captions = listing_.positions})),
      prompt_(label(listing_.prompt, "lbletiqueta")) {
    box_.onChanged([this] { filter(); });
    box_.onEntered([this] { lflagEnter_ = false; });
    grid_.onEntered([this] { lflagEnter_ = true; });
    fields_.onChanged([this] { fieldChosen(); });
    // Without this handler a new position does nothing by itself; filter reads it at the next
    // change of the text.
    if (!listing_.optionsKeepText)
        positions_.onChanged([this] { startAfresh(); });

    grid_.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_.markColumn(field().shaded);
    grid_.list(catalog_, search_.atOpening());
}

Box& Finder::addBox(EmptiedBox emptied) {
    // The move is asked for before the backspace guard sees the key. So the Enter that follows the erasing of the
    // text only lifts the guard, and it takes another to reach the grid.
    owner_.onKey([this](const Key& key) {
        return key.is(Qt::Key_Return) && owner_.cursor().isOn(box_) && owner_.cursor().moveTo(grid_);
    });
    Box& box = owner_.add<Box>(
        "txtdescripcion",
        {.tip = listing_.boxTip, .selectsOnEntry = false, .backspaceGuard = emptied == EmptiedBox::Holds});
    box.onKey(Qt::Key_Return, [] {});
    return box;
}

OptionGroup& Finder::addFieldOptions() {
    QStringList captions;
    for (const SearchField& field : listing_.fields)
        captions << field.caption;
    auto& options = owner_.add<OptionGroup>("optcampo", {.captions = captions});
    // The options stand in the order of listing_.fields, so the number of the chosen one also
    // serves as the index in field() and in the search.
    for (int index = 0; const SearchField& field : listing_.fields)
        options.option(index++).setToolTip(field.tip);
    options.choose(listing_.firstField);
    // With a single field the group is hidden but still exists, because field() and filter() ask
    // it for the chosen number.
    options.setVisible(listing_.fields.size() > 1);
    return options;
}

Item Finder::layOut(const std::vector<Control*>& buttons, const Item& context) {
    std::vector<Control*> order{&box_, &grid_};
    order.insert(order.end(), buttons.begin(), buttons.end());
    order.insert(order.end(), {&fields_, &positions_});
    owner_.cursor().setOrder(order);

    std::vector<Item> title;
    if (!listing_.heading.isEmpty())
        title = {heading(listing_.heading), gap(12)};
    if (!listing_.catalogName.isEmpty())
        title.emplace_back(owner_.add<OptionGroup>("optcatalogo", {.captions = {listing_.catalogName}}));
    title.push_back(context);

    // The box must not move when another field's prompt takes the place of this one.
    int widest = 0;
    for (const SearchField& field : listing_.fields)
        widest = std::max(widest, prompt_.fontMetrics().horizontalAdvance(field.prompt));
    // The prompt shown at first is listing_.prompt, which need not be among the prompts of the
    // fields, so its own width counts too.
    prompt_.setMinimumWidth(std::max(widest + 4, prompt_.sizeHint().width()));

    return column({row(title),
                   panel(listing_.invitation, row({prompt_, grow(box_), gap(12), fields_, gap(12), positions_})),
                   grow(grid_)});
}

// From a button, with the grid not yet visited, the first Enter moves to the grid and sets
// lflagEnter_; the next one runs the action. Returning to the box clears the flag. Enter in the
// box is left to the handler from addBox.
void Finder::onSecondEnter(Action action) {
    owner_.onKey(Qt::Key_Return, [this, action = std::move(action)] {
        if (lflagEnter_)
            action();
        else if (!owner_.cursor().isOn(box_))
            owner_.cursor().moveTo(grid_);
    });
}

const SearchField& Finder::field() const {
    return listing_.fields[fields_.chosen()];
}

void Finder::filter() {
    // Option 0 means the start of the text and any other means anywhere, so a listing must keep
    // its captions in that order.
    const Position position = positions_.chosen() == 0 ? Position::AtStart : Position::Anywhere;
    grid_.list(catalog_, search_.find(fields_.chosen(), box_.text(), position));
}

void Finder::fieldChosen() {
    prompt_.setText(field().prompt);
    grid_.markColumn(field().shaded);
    if (listing_.optionsKeepText)
        owner_.cursor().moveTo(box_);
    else
        startAfresh();
}

void Finder::startAfresh() {
    box_.setText({});
    owner_.cursor().moveTo(box_);
}

} // namespace quorvane::catalogs
