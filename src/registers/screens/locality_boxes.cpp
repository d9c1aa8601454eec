/*
 * Checks a populated centre's code against the catalog of the chosen place and fills in its name.
 * For an unknown code, check() can hand over to offerCreation(), and Enter in the name box then
 * runs finishCreation(). lflagnuevocpob carries the clerk's agreement from one box to the other. A
 * change of the code or of the place withdraws it.
 */
#include "registers/screens/locality_boxes.h"

#include "catalogs/screens/searches.h"
#include "registers/new_locality.h"

namespace quorvane::registers {

using namespace forms;
using enum Level;

LocalityBoxes::LocalityBoxes(RecordBoxes& boxes, PlaceBoxes& place, Options options)
    : code(boxes.digits("txtcodloca", options.codeColumn)),
      name(boxes.text("txtdeslocalidad", options.nameColumn, options.nameBox, options.nameForm)),
      screen_(boxes.screen()), site_(boxes.site()), place_(place), options_(std::move(options)) {
    place.onChanged([this](Level level) { followPlace(level); });
    // Because of this handler, typing an empty code is enough to reset the name and the agreement
    // too, as followPlace() and finishCreation() do.
    code.onChanged([this] {
        name.clear();
        lflagnuevocpob = false;
    });
    boxes.onClear([this] { lflagnuevocpob = false; });

    code.setStrictCheck([this] { return check(); });
    code.onLeft([this] { screen_.hideValidation(); });
    code.onKey(Qt::Key_F2, [this] { search(); });
    name.onKey([this](const Key& key) {
        if (key.is(Qt::Key_Return) && lflagnuevocpob)
            finishCreation();
        return false;
    });
}

void LocalityBoxes::followPlace(Level level) {
    // The code that was to be created began with those of the place as it was.
    lflagnuevocpob = false;
    // The agreement is gone by now even where the options let the code stay.
    if (level == Department || options_.emptiedByAnyLevel)
        code.type("");
}

Verdict LocalityBoxes::check() {
    if (code.isBlank())
        return Verdict::pass();
    // The catalog's name replaces whatever was typed in the name box.
    if (const auto known = place_.catalog().centre(code.trimmed())) {
        name.setText(*known);
        lflagnuevocpob = false;
        return Verdict::pass();
    }
    return options_.creates ? offerCreation() : Verdict::refuse("Codigo de Centro Poblado", "No Existe");
}

Verdict LocalityBoxes::offerCreation() {
    // A new code that does not suit the place is refused before the clerk is asked anything.
    if (Verdict verdict = checkNewLocality(code.trimmed(), place_.typed()); !verdict.passes)
        return verdict;
    // Yes passes the check and leaves the flag up for the name box; no keeps the code box from
    // passing. Until the code is created, checking it again asks again.
    lflagnuevocpob = screen_.ask("Busqueda de Localidad", "Codigo de Localidad no Existe\nDesea Crearlo?",
                                 Icon::Warning, Answer::Yes);
    return lflagnuevocpob ? Verdict::pass() : Verdict::stay();
}

void LocalityBoxes::finishCreation() {
    const QString question = "Se creará el Codigo:" + code.trimmed() + "\nDescripcion:" + name.trimmed() + " Confirma?";
    // A blank name counts as a no. Emptying the code also clears the name and the flag.
    if (name.isBlank() || !screen_.confirm("Busqueda de Localidad", question, Icon::Warning))
        return code.type("");

    const bool created = createLocality(site_, code.trimmed(), name.text());
    // Lowered whether or not the creation worked, so a second Enter in the name box does not try
    // again.
    lflagnuevocpob = false;
    // Another user got there first, so the catalog is read again and its name replaces the typed
    // one, in the box and in the message below.
    if (!created)
        name.setText(place_.catalog().centre(code.trimmed()).value_or(""));
    if (created)
        screen_.tellDone("Nueva Localidad", "Registro Creado");
    else
        screen_.tell("Nueva Localidad", "Otro usuario ya creó ese Codigo: " + name.text());
}

void LocalityBoxes::search() {
    const TypedPlace place = place_.typed();
    if (place_.isAbroad())
        return;
    if (!place.isComplete())
        return screen_.tell("Busqueda de Centro Poblado", "Los Campos de Ubigeo No estan completos", Icon::None);
    if (place.district == unspecifiedCode && !options_.searchesUnspecifiedDistrict)
        return;

    const auto centre =
        catalogs::frmbuscpoblado(screen_.desk(), site_,
                                 {place.department, place.province, place.district, place_.name(Department),
                                  place_.name(Province), place_.name(District)});
    if (!centre)
        return;
    // The code must go in first, since its change handler clears the name.
    code.type(centre->cCodCpoblado);
    name.setText(centre->cDesCpoblado);
    // Never null: it starts at the name box, and afterPick() takes a reference.
    screen_.cursor().moveTo(*afterPick_);
}

} // namespace quorvane::registers
