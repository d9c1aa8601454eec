#pragma once

#include "deaths/screens/deceased_block.h"

namespace quorvane::deaths {

/// Block 7, who certifies, and block 8, which is asked only of a woman. Leaving the last box that is open saves.
class CertifierBlocks {
public:
    CertifierBlocks(Sheet& sheet, const DeceasedBlock& deceased);

    [[nodiscard]] forms::Item item() const;

private:
    Sheet& sheet_;
    registers::CodedAnswer filler_;
    forms::Box& name_;
    forms::Box& identityNumber_;
    forms::Box& collegeNumber_;
    forms::Box& address_;
    forms::Box& profession_;
    forms::Box& district_;
    registers::CodedAnswer period_;
    forms::Box& weeks_;
};

} // namespace quorvane::deaths
