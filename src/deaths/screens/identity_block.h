#pragma once

#include "deaths/screens/sheet.h"
#include "registers/screens/coded_answer.h"

namespace quorvane::deaths {

/// Block 2: the names of the deceased and an identity document.
class IdentityBlock {
public:
    explicit IdentityBlock(Sheet& sheet);

    [[nodiscard]] forms::Item item() const;

private:
    Sheet& sheet_;
    forms::Box& firstSurname_;
    forms::Box& secondSurname_;
    forms::Box& names_;
    forms::Box& marriedSurname_;
    registers::CodedAnswer document_;
    forms::Box& documentNumber_;
};

} // namespace quorvane::deaths
