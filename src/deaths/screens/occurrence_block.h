#pragma once

#include "deaths/screens/sheet.h"
#include "registers/screens/coded_answer.h"
#include "registers/screens/date_boxes.h"
#include "registers/screens/facility_boxes.h"
#include "registers/screens/locality_boxes.h"

namespace quorvane::deaths {

/// Block 5: where and when the person died, and in what kind of place.
class OccurrenceBlock {
public:
    explicit OccurrenceBlock(Sheet& sheet);

    [[nodiscard]] forms::Item item() const;

    registers::DateBoxes died;

private:
    void connectTime();
    [[nodiscard]] forms::Verdict checkSite();

    Sheet& sheet_;
    registers::PlaceBoxes place_;
    registers::LocalityBoxes locality_;
    forms::Box& address_;
    forms::Box& hour_;
    forms::Box& minute_;
    registers::CodedAnswer site_;
    registers::CodedAnswer institution_;
    registers::FacilityBoxes facility_;
    QString lf56hora_; ///< As it will be stored. Only typing changes it, so a loaded time keeps its form.
};

} // namespace quorvane::deaths
