#pragma once

#include "deaths/screens/basic_cause_boxes.h"

namespace quorvane::deaths {

/// Block 6: who certified the death and on what grounds, its causes, and whether it was violent.
class CauseBlock {
public:
    CauseBlock(Sheet& sheet, const DeceasedBlock& deceased);

    [[nodiscard]] forms::Item item();

    CauseLineBoxes lines;
    BasicCauseBoxes basicCause;

private:
    void warnOfViolence() const;

    Sheet& sheet_;
    registers::CodedAnswer certifier_;
    registers::CodedAnswer declaration_;
    registers::CodedAnswer violence_;
    registers::CodedAnswer autopsy_;
};

} // namespace quorvane::deaths
