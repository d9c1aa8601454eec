#pragma once

#include "deaths/screens/sheet.h"
#include "registers/screens/locality_boxes.h"

namespace quorvane::deaths {

/// Block 4: where the deceased lived, which may be abroad or unknown.
class ResidenceBlock {
public:
    explicit ResidenceBlock(Sheet& sheet);

    [[nodiscard]] forms::Item item() const;

private:
    Sheet& sheet_;
    registers::PlaceBoxes place_;
    registers::LocalityBoxes locality_;
    forms::Box& street_;
    forms::Box& plot_;
    forms::Box& settlement_;
};

} // namespace quorvane::deaths
