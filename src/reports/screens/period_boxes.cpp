#include "reports/screens/period_boxes.h"

#include "forms/screen.h"

namespace quorvane::reports {

using namespace forms;

PeriodBoxes::PeriodBoxes(Screen& owner, const Options& options)
    : Panel({.caption = options.caption}), first_(owner.add<DateBox>("txtFecIni")),
      last_(owner.add<DateBox>("txtfecfin")) {
    with(row({"Inicial", first_, gap(), "Final", last_}));
    first_.setDate(options.period.first());
    last_.setDate(options.period.last());

    // A mistyped date must not pass for an empty one, which would quietly change the period.
    for (DateBox* box : {&first_, &last_}) {
        box->setStrictCheck([box] {
            const bool empty = box->text().remove('/').trimmed().isEmpty();
            return empty || box->date().isValid() ? Verdict::pass() : Verdict::refuse("Fecha no válida");
        });
    }
}

} // namespace quorvane::reports
