/*
 * Declares the group that builds the child's questions and remembers the loaded locality.
 */
#pragma once

#include "births/screens/birth_form.h"
#include "registers/screens/locality_boxes.h"

namespace quorvane::births {

/// "DATOS DEL NACIDO VIVO": the form's number and questions 1 to 4.
class NewbornGroup {
public:
    explicit NewbornGroup(BirthForm& form);

    [[nodiscard]] forms::Item item() const { return item_; }

private:
    [[nodiscard]] forms::Box& formNumber();
    [[nodiscard]] forms::Item sex();
    [[nodiscard]] forms::Box& weight();
    void nameStoredLocalities();

    BirthForm& form_;
    registers::PlaceBoxes& place_;
    // Must stay below `place_`: it is built from it, and members are initialised in the order of
    // declaration.
    registers::LocalityBoxes locality_;
    forms::Item item_;
    // Code of the record last loaded; `storedName_` counts only while the box still holds this
    // code.
    QString storedCode_;
    QString storedName_;
};

} // namespace quorvane::births
