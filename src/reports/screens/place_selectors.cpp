/*
 * Builds one PlaceLists for each place and lets a group enable one of them at a time. A place has
 * the same index in the group, in places_ and in selectors_, and both activate() and restrict()
 * rely on that. activate() puts the other selectors at the whole, which restrict() takes as no
 * filter.
 */
#include "reports/screens/place_selectors.h"

#include "forms/screen.h"

namespace quorvane::reports {

using namespace forms;

PlaceSelectors::PlaceSelectors(Screen& owner, const Options& options)
    : Panel({.framed = false}), places_(options.places) {
    constexpr std::array names{"RHM", "LNM", "LNNV", "LINV"};
    QStringList captions;
    std::vector<std::vector<Item>> pairs((places_.size() + 1) / 2);
    for (const RecordPlace& place : places_) {
        auto& selector = owner.add<PlaceLists>(names.at(place.selector - 1),
                                               {place.caption, geography(*options.site, place.departments)});
        // The size before the push gives the pair: 0, 0, 1, 1 for four places.
        pairs[selectors_.size() / 2].push_back(grow(selector));
        selectors_.push_back(&selector);
        captions << place.caption;
    }
    active_ = &owner.add<OptionGroup>("ambitoubigeo", {.captions = captions, .columns = 0});
    with(column({*active_, form(pairs)}));

    // The first of the four is active at the start; where a register has no such place, none is.
    active_->choose(places_.front().selector == 1 ? 0 : -1);
    active_->onChanged([this] { activate(); });
    activate();
}

// With -1 chosen no index matches, so every selector is disabled at the whole.
void PlaceSelectors::activate() {
    for (int i = 0; PlaceLists * selector : selectors_) {
        const bool active = i++ == active_->chosen();
        selector->setEnabled(active);
        selector->setLevel(active ? selector->level() : PlaceLists::whole);
    }
}

// An active selector at a lower level with nothing chosen still sets placeSelector, with an empty
// choice.
void PlaceSelectors::restrict(Query& query) const {
    for (std::size_t i = 0; i < selectors_.size(); ++i) {
        if (selectors_[i]->level() != PlaceLists::whole) {
            query.placeSelector = places_[i].selector;
            query.place = selectors_[i]->choice();
        }
    }
}

} // namespace quorvane::reports
