/*
 * Offers the variables of a generator for one side of a cross-tab, and shows the year box only
 * while the chosen one is read by month. The entries of listed_ run parallel to the options, so
 * that variable() can turn the chosen index into a variable. They point into the generator's own
 * list and are not copies.
 */
#include "reports/screens/variable_panel.h"

#include "forms/screen.h"
#include "reports/screens/year_box.h"

#include <QAbstractButton>

namespace quorvane::reports {

using namespace forms;

VariablePanel::VariablePanel(Screen& owner, const Options& options)
    : Panel({.caption = options.side == Side::Rows ? "Filas " : "Columnas "}),
      year_(owner.add<Spinner>(options.side == Side::Rows ? "yannonac" : "xannonac", yearsSince(1990, options.today))) {
    const Generator& generator = *options.generator;
    const bool rows = options.side == Side::Rows;
    // The rows take every variable, the columns only those marked BothSides.
    const auto offered = [&](const Variable& variable) { return rows || variable.offered == Offered::BothSides; };

    // What a side does not offer is left out for deaths, and greyed for births.
    QStringList captions;
    for (const Variable& variable : generator.variables) {
        if (offered(variable) || !generator.ofDeaths()) {
            listed_.push_back(&variable);
            captions << (rows ? variable.caption : variable.captionAsColumn());
        }
    }
    group_ = &owner.add<OptionGroup>(rows ? "Filas" : "columnas",
                                     {.captions = captions, .columns = captions.size() > 8 ? 2 : 1});
    for (int i = 0; i < captions.size(); ++i) {
        group_->option(i).setEnabled(offered(*listed_[i]));
        // Matched by number and not by position, since variables that are left out shift the
        // indexes.
        if (listed_[i]->number == (rows ? generator.initialRows : generator.initialColumns))
            group_->choose(i);
    }

    QLabel& yearLabel = label("/Año");
    keepRoom(year_);
    with(column({*group_, row({stretch(), yearLabel, year_})}));
    group_->onChanged([this, &yearLabel] {
        yearLabel.setVisible(variable().reading == Reading::Month);
        year_.setVisible(variable().reading == Reading::Month);
    });
    // The choice was made before the handler was set, so the handler is run once to give the year
    // box its first state.
    group_->runChanged();
}

} // namespace quorvane::reports
