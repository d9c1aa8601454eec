#include "births/screens/birth_panel.h"

#include "births/save_checks.h"
#include "forms/panels.h"

namespace quorvane::births {

using namespace forms;

BirthPanel::BirthPanel(const registers::PanelHost& host) : form_(host), pages_(host.screen.add<Pages>("Pageframe1")) {
    pages_.addPage("INFORMACION DEL NACIDO VIVO", column({newborn_.item(), delivery_.questions(), mother_.item()}));
    pages_.addPage("INFORMACION DEL REGISTRO CIVIL", column({delivery_.attendance(), inscription_.item(), stretch()}));

    // Enter leads from the last box of page 1 to page 2 by itself. In a correction every way out of that box does.
    if (host.use == registers::Use::Modification)
        form_.box(Field::Pregnancies).onLeft([this] { form_.cursor().moveTo(delivery_.attendantSurname()); });
}

/// Most births are a first child, so that is what question 18 starts with.
void BirthPanel::startNew() {
    form_.startNew();
    form_.box(Field::ChildrenAlive).setText("1");
    form_.box(Field::ChildrenDead).setText("0");
    form_.box(Field::Abortions).setText("0");
    form_.box(Field::Pregnancies).setText("1");
}

Control& BirthPanel::firstBox() {
    return form_.box(form_.isEntry() ? Field::FormNumber : Field::Sex);
}

bool BirthPanel::passesSaveChecks() {
    const Finding objection = firstObjection(form_.host.site, form_.certificate(), form_.host.use, mother_.storedAge());
    if (!objection)
        return true;

    Box& box = form_.box(objection->field);
    if (objection->cursorFirst)
        form_.cursor().place(box);
    if (objection->betweenAnswers)
        form_.host.screen.tell("VALIDACION DE DATOS", objection->text, Icon::Question);
    else
        form_.host.screen.tell("Validacion de datos", objection->text, Icon::None);
    form_.cursor().place(box);
    return false;
}

} // namespace quorvane::births
