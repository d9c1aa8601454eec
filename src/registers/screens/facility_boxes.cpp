/*
 * Keeps a facility's name and code in step. While lflagCodest is true, a change of the name
 * empties the code; a pick with F2 fills both and lowers the flag, and entering the name box
 * raises it again.
 */
#include "registers/screens/facility_boxes.h"

#include "catalogs/screens/searches.h"

namespace quorvane::registers {

FacilityBoxes::FacilityBoxes(RecordBoxes& boxes, Options options)
    : site_(boxes.site()), options_(std::move(options)),
      name_(boxes.text("lugardeatencion", options_.nameColumn, options_.nameBox, options_.nameForm)),
      code_(boxes.digits("txtcodestab", options_.codeColumn)) {
    boxes.keepClosed(code_);
    name_.onEntered([this] { lflagCodest = true; });
    name_.onChanged([this] {
        if (lflagCodest)
            code_.type("");
    });
    name_.onKey(Qt::Key_F2, [this] { search(); });
}

void FacilityBoxes::search() {
    const forms::Entry type = options_.type ? options_.type() : forms::Entry{};
    const auto facility = catalogs::frmbusqesta(name_.owner().desk(), site_, {type.code, type.name});
    if (facility) {
        // The name goes in before the code, because its change handler may still empty the code at
        // this point.
        name_.setText(facility->cDesEstab);
        code_.type(facility->cCodEstab);
    }
    // A picked facility without a code leaves the flag as it was.
    if (facility ? !code_.isBlank() : options_.fruitlessSearchKeepsCode)
        lflagCodest = false;
}

} // namespace quorvane::registers
