#pragma once

#include "deaths/screens/sheet.h"
#include "registers/screens/date_boxes.h"
#include "registers/screens/locality_boxes.h"

namespace quorvane::deaths {

/// The number printed on the form, and block 1: the office that processes it, with the entry in the civil registry.
class OfficeBlock {
public:
    explicit OfficeBlock(Sheet& sheet);

    [[nodiscard]] forms::Item serialItem() const;
    [[nodiscard]] forms::Item item() const;

    forms::Box& serial;
    registers::PlaceBoxes place;
    registers::LocalityBoxes locality;
    registers::DateBoxes registered;

private:
    Sheet& sheet_;
    forms::Box& book_;
    forms::Box& act_;
    table::RecordNumber loaded_ = 0;
};

} // namespace quorvane::deaths
