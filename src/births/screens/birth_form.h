#pragma once

#include "births/certificate.h"
#include "catalogs/limits.h"
#include "registers/screens/coded_answer.h"
#include "registers/screens/date_boxes.h"
#include "registers/screens/place_boxes.h"
#include "registers/screens/record_panel.h"

#include <deque>

namespace quorvane::births {

/// What the groups of one birth form share, and the kinds of question that they are made of. A box made for a Field
/// is known by it to the other groups and to the save.
class BirthForm {
public:
    explicit BirthForm(const registers::PanelHost& host);

    /// Free text, stored without blanks round it.
    forms::Box& name(const QString& name, const table::Column& column, forms::Box::Options options = {});

    forms::Box& number(Field field, const QString& name, const table::Column& column, forms::Box::Options options = {});

    /// One digit, which its catalog and its column keep with a zero before it.
    registers::CodedAnswer& coded(Field field, registers::CodedAnswer::Options options, const forms::Verdict& refusal);

    /// A question answered with 1 or 2.
    forms::Item either(Field field, const QString& name, const table::Column& column,
                       const std::array<QString, 2>& meanings, const forms::Verdict& refusal);

    registers::DateBoxes& date(Field day, const registers::DateBoxes::Options& options);
    registers::PlaceBoxes& place(Field department, registers::PlaceBoxes::Options options);

    void track(Field field, forms::Box& box) { fields_.emplace(field, &box); }
    [[nodiscard]] forms::Box& box(Field field) const { return *fields_.at(field); }
    [[nodiscard]] Certificate certificate() const;

    /// Empties every box. The catalogs may have a description for the empty answer, "00".
    void startNew();

    /// Leaving the box lets a department empty its province and district again.
    void endsPlaceSearch(forms::Box& box);

    [[nodiscard]] bool isEntry() const { return host.use == registers::Use::Entry; }
    [[nodiscard]] forms::Cursor& cursor() const { return host.screen.cursor(); }
    /// As they are now: the central office can change them at any time.
    [[nodiscard]] catalogs::Limits limits() const { return catalogs::readLimits(host.site); }

    const registers::PanelHost host;
    registers::RecordBoxes boxes;

private:
    catalogs::Places catalog_;
    std::map<Field, forms::Box*> fields_;
    std::deque<registers::CodedAnswer> answers_;
    std::deque<registers::DateBoxes> dates_;
    std::deque<registers::PlaceBoxes> places_;
    bool lflagblanqueo = false; ///< A place search has run, and a typed department empties nothing.
};

/// Stores a text without blanks round it.
[[nodiscard]] registers::StoredForm storedTrimmed();

/// The three levels of a place on one line.
[[nodiscard]] forms::Item placeLine(const registers::PlaceBoxes& place);

/// Both surnames and the given names on one line.
[[nodiscard]] forms::Item nameLine(forms::Box& firstSurname, forms::Box& secondSurname, forms::Box& names);

} // namespace quorvane::births
