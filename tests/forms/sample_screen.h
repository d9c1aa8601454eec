/*
 * Builds a small form whose behaviour lives in callbacks on its boxes and its button. The member
 * initialisers create the controls before the constructor body runs, so the body can arrange them
 * into pages and attach checks to them. Checking sex also switches husband on or off. A confirmed
 * save appends one line to the caller's list, empties the boxes it saved and puts the cursor back
 * on sex.
 */
#pragma once

#include "forms/box.h"
#include "forms/button.h"
#include "forms/panels.h"
#include "forms/screen.h"

#include <stdexcept>

namespace quorvane::tests {

using namespace forms;

/// A certificate in small: masks, a check that refuses, one that asks, two pages and a save that confirms.
class SampleScreen final : public Screen {
public:
    // The save callback keeps a reference to saved, so that list must outlive the screen.
    SampleScreen(Desk& desk, QStringList& saved) : Screen(desk, {.name = "ficha", .title = "FICHA"}) {
        pages.addPage("Uno", panel("Persona", form({
                                                  {"Sexo", sex},
                                                  {"Nombre", name},
                                                  {"Edad", age},
                                                  {"Esposo", husband},
                                              })));
        pages.addPage("Dos", form({{"Fecha", date}, {"Nota", note}}));
        setContent(column({pages, row({validation(), stretch(), save})}));
        husband.setEnabled(false);

        add<HelpList>("Cntayuda1", {&sex, "Tipo Sexo", [] { return std::vector<Entry>{{"1", "H"}, {"2", "M"}}; }});
        sex.setCheck([this] {
            husband.setEnabled(sex.text() == "2");
            return sex.text() == "1" || sex.text() == "2" ? Verdict::pass() : Verdict::refuse("Sexo", "Use 1 o 2");
        });
        age.setCheck([this] {
            // An age of 99 passes without a question; from 100 to the 999 that the mask allows,
            // the user has to confirm.
            return age.number() < 100 || ask("Edad", "Confirma la edad?", Icon::Question, Answer::Yes)
                       ? Verdict::pass()
                       : Verdict::stay();
        });
        save.onPressed([this, &saved] {
            // Thrown ahead of the question and of any change, so a failed save leaves the list and
            // the boxes as they were.
            if (note.text() == "falla")
                throw std::runtime_error("No se pudo escribir ficha.dbf");
            if (!confirm("Ficha", "Seguro de Grabar"))
                return;
            saved << QStringList{sex.text(), name.text(), age.text(), date.text(), note.text()}.join('|');
            // The element type is spelt out because date is a DateBox: a bare list of mixed
            // pointer types would not compile.
            for (Box* box : std::initializer_list<Box*>{&sex, &name, &age, &date, &note})
                box->clear();
            cursor().place(sex);
        });
    }

    Pages& pages = add<Pages>("Pageframe1");
    Box& sex = add<Box>("sexo", {.mask = "9"});
    Box& name = add<Box>("nombre", {.length = 12, .backspaceGuard = true});
    Box& age = add<Box>("edad", {.mask = "999"});
    Box& husband = add<Box>("esposo");
    DateBox& date = add<DateBox>("fecha");
    Box& note = add<Box>("nota", {.upperCase = false});
    Button& save = add<Button>("grabar", {.caption = "&Grabar"});
};

} // namespace quorvane::tests
