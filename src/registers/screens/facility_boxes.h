#pragma once

#include "forms/choices.h"
#include "registers/screens/record_boxes.h"

namespace quorvane::registers {

/// The health facility: a name typed by hand, or a name and its code picked with F2. A picked name can be retouched
/// there and then; typed over on a later visit to the box, it loses its code.
class FacilityBoxes {
public:
    struct Options {
        table::Column nameColumn;
        table::Column codeColumn;
        /// The code and the name of the one type of facility that the search lists; without it, the search lists all.
        std::function<forms::Entry()> type;
        bool fruitlessSearchKeepsCode = true; ///< It protects the code from typing, as a pick does.
        forms::Box::Options nameBox;
        StoredForm nameForm;
    };

    FacilityBoxes(RecordBoxes& boxes, Options options);
    FacilityBoxes(const FacilityBoxes&) = delete;

    [[nodiscard]] forms::Box& name() const { return name_; }

    /// Never enabled. Its change handlers run when a code is picked, dropped or loaded.
    [[nodiscard]] forms::Box& code() const { return code_; }

private:
    void search();

    site::Site& site_;
    Options options_;
    forms::Box& name_;
    forms::Box& code_;
    bool lflagCodest = true; ///< Typing in the name box empties the code.
};

} // namespace quorvane::registers
