/*
 * Spreads one date column over three boxes: loading splits the stored date, and storing joins the
 * boxes again. Each check looks at all three boxes as they stand, not just at its own.
 */
#include "registers/screens/date_boxes.h"

namespace quorvane::registers {

DateBoxes::DateBoxes(RecordBoxes& boxes, const Options& options)
    : day(boxes.part(options.names[0], {.mask = "99"})), month(boxes.part(options.names[1], {.mask = "99"})),
      year(boxes.part(options.names[2], {.mask = "9999"})), wording_(options.wording) {
    day.setCheck([this] { return typed().checkDay(wording_); });
    month.setCheck([this] { return typed().checkMonth(wording_); });
    // Today's date is asked for at each check, not kept from when the screen was opened.
    year.setCheck([this, &site = boxes.site()] { return typed().checkYear(wording_, site.today()); });

    boxes.onLoad([this, column = options.column](const table::RowView& row) {
        const TypedDate stored = TypedDate::of(text::dateOf(row, column));
        day.setText(stored.day);
        month.setText(stored.month);
        year.setText(stored.year);
    });
    boxes.onStore([this, column = options.column](table::Row& row) { text::put(row, column, typed().date()); });
}

} // namespace quorvane::registers
