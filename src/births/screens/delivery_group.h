#pragma once

#include "births/screens/birth_form.h"
#include "registers/screens/facility_boxes.h"

namespace quorvane::births {

/// The circumstances of the birth: questions 5 to 9 on page 1, and on page 2 who attended it and where. The site of
/// occurrence is the type of facility that the search of page 2 lists.
class DeliveryGroup {
public:
    explicit DeliveryGroup(BirthForm& form);

    /// "DATOS DEL PARTO"
    [[nodiscard]] forms::Item questions() const { return questions_; }

    /// "PERSONA QUE ATENDIO EL PARTO"
    [[nodiscard]] forms::Item attendance() const { return attendance_; }

    /// The first box of page 2.
    [[nodiscard]] forms::Box& attendantSurname() const { return attendantSurname_; }

private:
    [[nodiscard]] forms::Item makeQuestions();
    [[nodiscard]] forms::Item makeAttendance();

    BirthForm& form_;
    registers::CodedAnswer& siteOfOccurrence_;
    forms::Box& attendantSurname_;
    registers::FacilityBoxes facility_;
    forms::Item questions_;
    forms::Item attendance_;
};

} // namespace quorvane::births
