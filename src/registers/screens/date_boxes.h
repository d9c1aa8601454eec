#pragma once

#include "registers/screens/record_boxes.h"
#include "registers/typed_date.h"

namespace quorvane::registers {

/// The day, month and year boxes of one column. What is no date is stored empty, so the save must look at typed().
class DateBoxes {
public:
    struct Options {
        table::Column column;
        DateWording wording;
        std::array<QString, 3> names{"txtdia", "txtmes", "txtano"};
    };

    DateBoxes(RecordBoxes& boxes, const Options& options);
    DateBoxes(const DateBoxes&) = delete;

    [[nodiscard]] TypedDate typed() const { return {day.trimmed(), month.trimmed(), year.trimmed()}; }
    [[nodiscard]] forms::Item item() const { return forms::row({"Dia", day, "Mes", month, "Año", year}); }

    forms::Box& day;
    forms::Box& month;
    forms::Box& year;

private:
    DateWording wording_;
};

} // namespace quorvane::registers
