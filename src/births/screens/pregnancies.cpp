/*
 * Builds the four number boxes of question 18 and ties them together. A change in the type of
 * birth writes the children alive, and a change in one of the three counts may write the total.
 * The checks are separate from these suggestions: each count is held to its own limits, and the
 * total is compared with the counts as they stand when the check runs.
 */
#include "births/screens/pregnancies.h"

#include "births/field_checks.h"
#include "births/screens/columns.h"

namespace quorvane::births {

using namespace forms;
using catalogs::Limits;
using site::nacidviv;

Item pregnancies(BirthForm& form) {
    const Box::Options options{.selectsOnEntry = form.isEntry()};
    // `bounds` is a pointer to a member, so one helper serves three counts and still reads the
    // limits afresh at each check. `complaint` is kept as a bare pointer, which suits the string
    // literals passed below.
    const auto count = [&](Field field, const char* name, const table::Column& column, Bounds Limits::*bounds,
                           const char* complaint) -> Box& {
        Box& box = form.number(field, name, column, options);
        box.setCheck(
            [&form, &box, bounds, complaint] { return checkCount(box.number(), form.limits().*bounds, complaint); });
        return box;
    };
    Box& alive =
        count(Field::ChildrenAlive, "Text9", nacidviv.a18nhmav, &Limits::childrenAlive, " Numero de Hijos Invalido");
    Box& dead = count(Field::ChildrenDead, "Text10", nacidviv.a18nhmfa, &Limits::childrenDead,
                      " Numero de Hijos Fallecidos Invalido");
    Box& abortions =
        count(Field::Abortions, "Text7", nacidviv.a18nhmayn, &Limits::abortions, " Numero de Abortos Invalido");
    Box& total = form.number(Field::Pregnancies, "Text8", nacidviv.a18totembz, options);

    // The boxes are references to objects of the form, so capturing them by reference stays valid
    // after this function returns. `outcomes` itself is a local, which is why the handlers below
    // copy it.
    const auto outcomes = [&] { return Outcomes{alive.number(), dead.number(), abortions.number()}; };
    total.setCheck([&, outcomes] { return checkPregnancies(total.number(), outcomes(), form.limits().pregnancies); });

    Box& typeOfBirth = form.box(Field::TypeOfBirth);
    // Overwrites the count already in the box.
    typeOfBirth.onChanged([&] { alive.setText(QString::number(childrenDelivered(typeOfBirth.text()))); });
    for (Box* box : {&alive, &dead, &abortions}) {
        box->onChanged([&, outcomes] {
            // Without a suggestion the total keeps its value.
            if (const auto suggested = suggestedPregnancies(outcomes(), typeOfBirth.text(), form.host.use))
                total.setText(QString::number(*suggested));
        });
    }

    // Its labels are long and its boxes short: the line keeps to the width of what it holds.
    return titled(
        "_18", "18. Embarazos e Hijos", {hint("Numero de Hijos Nacidos vivos")},
        {line({detail("Numero de Hijos Actualmente", row({"Vivos", alive, gap(), "que fallecieron", dead}), 0),
               cell("Numero de Abortos y de nacidos Muertos", abortions, {}, 0),
               cell("Total de Embarazos", total, {}, 0)})});
}

} // namespace quorvane::births
