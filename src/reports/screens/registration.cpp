#include "reports/screens/registration.h"

#include "forms/registry.h"
#include "reports/screens/class_editor_screen.h"
#include "reports/screens/generator_screen.h"
#include "reports/screens/monthly_births_screen.h"

namespace quorvane::reports {

void registerScreens(forms::Registry& registry, site::Site& site) {
    for (const Generator& generator : {birthsGenerator(), deathsGenerator(), causesGenerator()})
        registry.add<GeneratorScreen>(generator.screenName, site, generator);
    for (const ClassEditor& editor : classEditors())
        registry.add<ClassEditorScreen>(editor.screenName, site, editor);
    registry.add<MonthlyBirthsScreen>("frmrep667", site);
}

} // namespace quorvane::reports
