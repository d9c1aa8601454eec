/*
 * Builds the three levels of a place on a certificate and keeps codes, names and captions in step.
 * A code typed at a level goes through follow(), which writes its name, empties the levels below
 * and then runs the actions given to onChanged(). The searches type their result into the same
 * boxes, so it takes that same path, and for this reason they fill them from the widest level
 * down. PlaceRules decides what counts as abroad or unspecified; that answer is worked out afresh
 * from the boxes, never stored.
 */
#include "registers/screens/place_boxes.h"

#include "catalogs/screens/searches.h"

namespace quorvane::registers {

using namespace forms;
using enum Level;

PlaceBoxes::PlaceBoxes(RecordBoxes& boxes, const catalogs::Places& catalog, Options options)
    : screen_(boxes.screen()), site_(boxes.site()), catalog_(catalog), options_(std::move(options)),
      hint_(forms::hint("F2-Busqueda", options_.hintName)) {
    const QString captions[] = {options_.departmentCaption, "Provincia", "Distrito"};
    const QString nameNames[] = {"txtDpttdscl", "txtPrvtdscl", "txtDsttdscl"};
    // at() uses the value of a Level as an index into levels_, so the boxes have to be pushed in
    // the order of that enumeration.
    for (std::size_t index = 0; const Level level : levels) {
        Box& code = boxes.digits(options_.names[index], options_.columns[index]);
        levels_.push_back(
            {&label(captions[index], QString("Label%1").arg(index + 1)), &code, &boxes.display(nameNames[index])});
        code.onChanged([=, this] { follow(level); });
        code.setCheck([=, this] { return options_.rules.check(level, typed(), catalog_); });
        ++index;
    }
    // Department has this second check because checkDepartment() also fills and locks the other
    // two boxes, even when LFLAGVALIDACION1 lets the code itself pass.
    box(Department).setStrictCheck([this] { return checkDepartment(); });
    // Emptying the boxes for the next certificate types nothing, so the captions of a place abroad would stay over
    // the empty boxes: they go back to those that the screen opens with.
    boxes.onClear([this, captions] {
        for (std::size_t index = 0; index < levels_.size(); ++index)
            levels_[index].caption->setText(captions[index]);
    });

    box(Department).onKey(Qt::Key_F2, [this] { search(Department); });
    box(Province).onKey([this](const Key& key) {
        const bool searches = isAbroad() ? key.is(Qt::Key_F2) : options_.searchesFromProvince && key.is(Qt::Key_F1);
        if (searches)
            search(Province);
        return searches;
    });
    showWhileOn(box(Department), hint_);
    // The province box shares the department's hint, but F2 works there only abroad, so the hint
    // is decided each time the cursor enters.
    box(Province).onEntered([this] { hint_.setVisible(isAbroad()); });
    box(Province).onLeft([this] { hint_.hide(); });
}

void PlaceBoxes::afterPick(Control& fromDepartment, Control& fromProvince) {
    levels_[0].afterPick = &fromDepartment;
    levels_[1].afterPick = &fromProvince;
}

TypedPlace PlaceBoxes::typed() const {
    return {box(Department).trimmed(), box(Province).trimmed(), box(District).trimmed()};
}

std::vector<Item> PlaceBoxes::line(Level level) const {
    return {*at(level).caption, row({box(level), *at(level).name})};
}

// The order of the tests matters: an unspecified place reads "Ignorado" at all three levels, and
// abroad only the department takes the caption, while continent and country come from the catalog.
// A code that is not found gives an empty name.
QString PlaceBoxes::lookUpName(Level level) const {
    if (isUnspecified())
        return "Ignorado";
    if (level == Department && isAbroad())
        return text::upper(options_.abroadCaption);
    return options_.rules.nameOf(level, typed(), catalog_).value_or("");
}

void PlaceBoxes::follow(Level level) {
    at(level).name->setText(lookUpName(level));
    if (level == Department) {
        followDepartment();
        // Half of "00" is on its way there.
        const bool towardsAbroad = isAbroad() || typed().department == "0";
        // With abroadEmptiesNothing, typing "00" passes through "0" and then "00", and both stop
        // here. The return also skips the onChanged() actions.
        if ((options_.lflagblanqueo && *options_.lflagblanqueo) || (options_.abroadEmptiesNothing && towardsAbroad))
            return;
    }
    for (const Level below : levels) {
        if (below > level) {
            box(below).clear();
            at(below).name->clear();
        }
    }
    // The levels below are already empty here, so an action that calls typed() does not meet a
    // district of the former province.
    for (const auto& action : changed_)
        action(level);
}

void PlaceBoxes::followDepartment() {
    if (options_.rules.takesAbroad) {
        at(Department).caption->setText(isAbroad() ? options_.abroadCaption : "Departamento");
        at(Province).caption->setText(isAbroad() ? "Continente" : "Provincia");
        at(District).caption->setText(isAbroad() ? "Pais" : "Distrito");
    }
    // Undoes the lock that checkDepartment() put on these boxes; if the new code is unspecified
    // too, the check locks them again.
    if (options_.rules.takesUnspecified)
        for (const Level level : {Province, District})
            box(level).setEnabled(true);
}

/// An unspecified department settles the whole place, however its box is left.
Verdict PlaceBoxes::checkDepartment() {
    if (isUnspecified()) {
        for (const Level level : {Province, District}) {
            box(level).type(unspecifiedCode);
            box(level).setEnabled(false);
        }
    }
    // PanelScreen sets this flag while the pointer is over its cancel button, so that a wrong
    // department does not hold back the click.
    return screen_.cursor().LFLAGVALIDACION1 ? Verdict::pass() : options_.rules.check(Department, typed(), catalog_);
}

void PlaceBoxes::search(Level from) {
    // Set before anything is typed, so that follow() already sees it when the picked department
    // arrives. Nothing in this class sets it back.
    if (options_.lflagblanqueo)
        *options_.lflagblanqueo = true;
    const bool picked = isAbroad() ? pickCountry() : pickDistrict();
    if (picked && at(from).afterPick)
        screen_.cursor().moveTo(*at(from).afterPick);
}

bool PlaceBoxes::pickCountry() {
    const auto country = catalogs::frmbusqpais(screen_.desk(), site_);
    if (country) {
        // The continent goes first, because typing it empties the country's box. The department
        // keeps its code for abroad.
        box(Province).type(country->cCodCont);
        box(District).type(country->cCodPais);
    }
    return country.has_value();
}

bool PlaceBoxes::pickDistrict() {
    const auto district = catalogs::busubigeo(screen_.desk(), site_);
    if (district) {
        // Each code typed empties the boxes below it, so any other order would lose part of the
        // district picked.
        box(Department).type(district->cCodDep);
        box(Province).type(district->ccodPro);
        box(District).type(district->ccoddis);
    }
    return district.has_value();
}

} // namespace quorvane::registers
