/*
 * Registers the screens by name and hands each the site, together with a description where one
 * class serves several names.
 */
#include "reports/screens/registration.h"

#include "forms/registry.h"
#include "reports/screens/class_editor_screen.h"
#include "reports/screens/death_list_screen.h"
#include "reports/screens/generator_screen.h"
#include "reports/screens/monthly_births_screen.h"
#include "reports/screens/tabulation_screen.h"

namespace quorvane::reports {

void registerScreens(forms::Registry& registry, site::Site& site) {
    // These generators exist only while the loop runs, so no reference to them may be kept beyond
    // it.
    for (const Generator& generator : {birthsGenerator(), deathsGenerator(), causesGenerator()})
        registry.add<GeneratorScreen>(generator.screenName, site, generator);
    for (const ClassEditor& editor : classEditors())
        registry.add<ClassEditorScreen>(editor.screenName, site, editor);
    registry.add<MonthlyBirthsScreen>("frmrep667", site);

    for (const Variant& variant : variants())
        registry.add<TabulationScreen>(variant.name, site, variant);
    // The name is given twice, since the first is taken by the registry and does not reach the
    // screen's constructor.
    registry.add<DeathListScreen>("frmpedirfechas", site, "frmpedirfechas", surveillanceListings());
    registry.add<DeathListScreen>("frmpedirfechas2", site, "frmpedirfechas2", maternalListings());
}

} // namespace quorvane::reports
