/*
 * Makes the boxes that the question groups ask for and, for the coded, numbered, dated and place
 * questions, notes each one under its Field. Through that map one group reaches a box that another
 * made, and certificate() collects the typed answers for the checks before a save. All boxes come
 * from the one RecordBoxes, so clearing, loading and storing run over the whole form at once.
 */
#include "births/screens/birth_form.h"

#include "births/field_checks.h"
#include "births/screens/columns.h"

namespace quorvane::births {

using namespace forms;
using namespace registers;

BirthForm::BirthForm(const PanelHost& host) : host(host), boxes(host.screen, host.site), catalog_(host.site) {}

// The box is not tracked under a Field, so certificate() leaves it out.
Box& BirthForm::name(const QString& name, const table::Column& column, Box::Options options) {
    options.keepsValidation = true;
    return boxes.text(name, column, options, storedTrimmed());
}

Box& BirthForm::number(Field field, const QString& name, const table::Column& column, Box::Options options) {
    Box& made = boxes.digits(name, column, std::move(options));
    track(field, made);
    return made;
}

CodedAnswer& BirthForm::coded(Field field, CodedAnswer::Options options, const Verdict& refusal) {
    options.refusal = refusal;
    options.box.mask = "9";
    // A caller that brings its own stored conversion keeps it, along with its own blankMeans.
    // Otherwise the box holds one digit and the column two: a typed 3 is stored as 03, and a
    // stored 03 is shown as 3.
    if (!options.form.stored) {
        options.blankMeans = "00";
        options.form = {.shown = [](const QString& stored) { return stored.mid(1); },
                        .stored = [](const QString& typed) { return text::zeroPadded(typed, 2); }};
    }
    // A deque does not move its elements when it grows at the end, so the reference returned here
    // stays good as later answers are added.
    CodedAnswer& answer = answers_.emplace_back(boxes, std::move(options));
    track(field, answer.box());
    return answer;
}

Item BirthForm::either(Field field, const QString& name, const table::Column& column,
                       const std::array<QString, 2>& meanings, const Verdict& refusal) {
    Box& code = number(field, name, column);
    Display& meaning = boxes.display("Text1");
    code.onChanged([&code, &meaning, meanings] {
        // The test comes before the index: 1 reads meanings[0], 2 reads meanings[1], and any other
        // text clears the display.
        meaning.setText(isOneOrTwo(code.text()) ? meanings[code.number() - 1] : QString());
    });
    code.setCheck([&code, refusal] { return isOneOrTwo(code.text()) ? Verdict::pass() : refusal; });
    return row({code, meaning});
}

DateBoxes& BirthForm::date(Field day, const DateBoxes::Options& options) {
    DateBoxes& made = dates_.emplace_back(boxes, options);
    // The Field values of a date must follow one another as day, month, year.
    track(day, made.day);
    track(day + 1, made.month);
    track(day + 2, made.year);
    return made;
}

PlaceBoxes& BirthForm::place(Field department, PlaceBoxes::Options options) {
    options.names = {"Text1", "Text2", "Text3"};
    // Every place of the form shares this one flag by its address, so the form must stay where it
    // was built.
    options.lflagblanqueo = &lflagblanqueo;
    PlaceBoxes& made = places_.emplace_back(boxes, catalog_, std::move(options));
    // Likewise the Field values of a place must follow the department in the order of Level.
    for (const Level level : levels)
        track(department + static_cast<int>(level), made.box(level));
    return made;
}

Certificate BirthForm::certificate() const {
    Certificate typed;
    // A blank box still gets an entry, with an empty text.
    for (const auto& [field, box] : fields_)
        typed.emplace(field, box->trimmed());
    return typed;
}

void BirthForm::startNew() {
    boxes.clear();
    for (const CodedAnswer& answer : answers_)
        answer.box().type({});
}

void BirthForm::endsPlaceSearch(Box& box) {
    box.onLeft([this] { lflagblanqueo = false; });
}

StoredForm storedTrimmed() {
    return {.stored = [](const QString& typed) { return typed.trimmed(); }};
}

Item placeLine(const PlaceBoxes& place) {
    std::vector<Cell> cells;
    for (const Level level : levels) {
        const std::vector<Item> parts = place.line(level);
        cells.push_back(level == Level::Department ? detail(parts[0], parts[1]) : cell(parts[0], parts[1]));
    }
    return line(cells);
}

Item nameLine(Box& firstSurname, Box& secondSurname, Box& names) {
    return line(
        {detail("Primer Apellido", firstSurname), cell("Segundo Apellido", secondSurname), cell("Nombres", names)});
}

} // namespace quorvane::births
