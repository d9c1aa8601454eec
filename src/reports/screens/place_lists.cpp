/*
 * Chains three lists so that the choice in one fills the next, beside a level group that decides
 * how many of them show. A change in the group or in a list ends in refillFrom(), which empties
 * the lists from a level down and reads new members for the first of them. The lists alone hold
 * what is chosen, and choice() reads it from the top.
 */
#include "reports/screens/place_lists.h"

#include "forms/screen.h"

namespace quorvane::reports {

using namespace forms;

PlaceLists::PlaceLists(Screen& owner, const Options& options)
    : Panel({.caption = options.caption}), hierarchy_(options.hierarchy),
      levels_(owner.add<OptionGroup>("Optiongroup1", {.captions = hierarchy_.levels, .columns = 0})) {
    const QStringList labelNames{"lblDpt", "Label1", "Label2"};
    // The levels stand on a line of their own, beside their label: under the lists' long labels they would not fit
    // in a panel of half the smallest display.
    std::vector<std::vector<Item>> cells{{span(row({"Nivel", gap(), levels_}), 3)}};
    for (int i = 0; i < whole; ++i) {
        const Line& line = lines_.emplace_back(Line{
            .label = &label(hierarchy_.labels[i], labelNames[i]),
            .list = &owner.add<List>(QString("Combo%1").arg(i + 1), {.showsCodes = i == 0}),
            .code = options.codeBoxes.empty() ? nullptr : &owner.add<Display>(options.codeBoxes[i], {.width = 2}),
        });
        line.list->onChanged([this, i] { refillFrom(i + 1); });
        keepRoom(*line.label);
        keepRoom(*line.list);
        cells.push_back(
            {*line.label, span(grow(*line.list), line.code ? 1 : 2), line.code ? Item(*line.code) : Item()});
    }
    with(form(cells));

    levels_.onChanged([this] { setLevel(level()); });
    // In a selector without a whole, setLevel(0) refills only from the second list on, so the
    // first must be filled here.
    refillFrom(0);
    setLevel(offersWhole() ? whole : 0);
}

void PlaceLists::setLevel(int level) {
    levels_.choose(level);
    const int shown = level == whole ? 0 : level + 1;
    for (int i = 0; i < whole; ++i) {
        for (QWidget* part : std::initializer_list<QWidget*>{lines_[i].label, lines_[i].list, lines_[i].code}) {
            if (part)
                part->setVisible(i < shown);
        }
    }
    // The first list past those shown is refilled although it is hidden, so that a move from level
    // 1 to level 2 finds its new list ready.
    refillFrom(level == 0 && offersWhole() ? 0 : shown);
}

Hierarchy::Choice PlaceLists::choice() const {
    Hierarchy::Choice choice;
    for (const Line& line : lines_) {
        // A list without a choice ends the search, so the code at index i belongs to list i.
        if (line.list->currentIndex() < 0)
            break;
        choice.codes << line.list->chosen().code;
        choice.names << line.list->chosen().name;
    }
    return choice;
}

void PlaceLists::refillFrom(int level) {
    // Emptied first, so that a catalog that cannot be read leaves no stale choice behind.
    for (int i = level; i < whole; ++i)
        list(i).setEntries({});
    // Stands before the return below, since a change in the last list arrives as level 3 and has
    // only the codes to update.
    for (const Line& line : lines_) {
        if (line.code)
            line.code->setText(line.list->chosen().code);
    }

    const QStringList parents = choice().codes;
    // Level 2 needs two codes above it; with only one chosen, its list stays empty.
    if (level == whole || parents.size() < level)
        return;
    std::vector<Entry> entries;
    for (const auto& [code, name] : hierarchy_.membersUnder(parents))
        entries.push_back({code, name});
    list(level).setEntries(std::move(entries));
}

} // namespace quorvane::reports
