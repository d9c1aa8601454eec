/*
 * Offers the choice of which records the review lists and shows the counts that belong to it. The
 * position of the chosen option is the index into one table, which supplies both the fault to list
 * by and the captions. fault() and show() read the choice at the moment of the call, so the screen
 * must call show() again after each change of option.
 */
#include "deaths/screens/review_filter.h"

#include "forms/panels.h"
#include "forms/screen.h"
#include "forms/theme.h"

#include <QLocale>

namespace quorvane::deaths {
namespace {

using namespace forms;

// An empty `fault` stands for all the records. The other three are wordings of the same choice: on
// its option, beside the total, and above the counts.
struct Choice {
    std::optional<Fault> fault;
    const char* option;
    const char* totalCaption;
    const char* name;
};

// The order matters: options are created from this table in sequence and found again by position.
// The entry without a fault must stay last, since it is the one chosen at the start. With four
// entries that is index 3.
constexpr Choice choices[] = {
    {Fault::NotBasic, "No Causa Basica", "Total de Registros(No Causa Basica)", "No Causa Basica"},
    {Fault::Trivial, "Enfermedades Triviales", "Total de Registros(Triviales)", "Causas Triviales"},
    {Fault::AgeOrSex, "Relacion con la edad o Sexo", "Total de Registros(Sin Relacion Edad)",
     "Sin Relacion(Edad/Sexo)"},
    {std::nullopt, "Todos los Registros", "Total de Registros", "Todos los Registros"},
};

OptionGroup& addOptions(Screen& screen) {
    QStringList captions;
    for (const Choice& choice : choices)
        captions << choice.option;
    auto& options = screen.add<OptionGroup>("opcionfiltro", {.captions = captions, .columns = 2});
    options.choose(std::size(choices) - 1);
    return options;
}

Display& addCount(Screen& screen, const QString& name) {
    return screen.add<Display>(name, {.width = 8, .alignment = Qt::AlignRight});
}

void showCount(Display& box, qint64 count) {
    // The English locale is fixed, so 12345 reads 12,345 whatever the settings of the computer.
    box.setText(QLocale(QLocale::English).toString(count));
}

} // namespace

ReviewFilter::ReviewFilter(Screen& screen)
    : options(addOptions(screen)), total_(addCount(screen, "txttotreg")), flagged_(addCount(screen, "TXTTOTFIL")),
      stored_(addCount(screen, "TXTTOTGEN")), corrected_(addCount(screen, "TXTMOD")),
      pending_(addCount(screen, "TXTPORMOD")) {
    setRole(name_, "caption");
}

Item ReviewFilter::panels() const {
    const Item counts =
        form({{"Total", flagged_, "de", stored_}, {"Modificados", corrected_, "Por modificar", pending_}});
    return row({panel("Seleccion de Filtro", options), panel({}, column({name_, counts}))});
}

Item ReviewFilter::total() const {
    return row({totalCaption_, total_});
}

std::optional<Fault> ReviewFilter::fault() const {
    return choices[options.chosen()].fault;
}

void ReviewFilter::show(const ReviewCounts& counts) {
    const Choice& choice = choices[options.chosen()];
    totalCaption_.setText(choice.totalCaption);
    name_.setText(choice.name);
    if (!choice.fault) {
        showCount(total_, counts.ntotreg);
        // These four describe a fault. Without one they are emptied, or the numbers of the
        // previous choice would remain.
        for (Display* box : {&flagged_, &stored_, &corrected_, &pending_})
            box->clear();
        return;
    }
    const auto [flagged, corrected] = counts.of(*choice.fault);
    showCount(total_, flagged);
    showCount(flagged_, flagged);
    showCount(stored_, counts.ntotreg);
    showCount(corrected_, corrected);
    // Derived, not counted: 40 flagged with 15 corrected leaves 25. This relies on the corrected
    // records being counted among the flagged.
    showCount(pending_, flagged - corrected);
}

} // namespace quorvane::deaths
