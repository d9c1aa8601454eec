#pragma once

#include "registers/screens/place_boxes.h"

namespace quorvane::registers {

/// The code and the name of a populated centre of a place. F2 in the code box searches among those of that place.
/// The code is checked however the box is left.
class LocalityBoxes {
public:
    struct Options {
        table::Column codeColumn;
        table::Column nameColumn;
        /// A code that `kutacenp` lacks can be added to it: the clerk agrees, types the name and presses Enter.
        bool creates = false;
        bool emptiedByAnyLevel = true; ///< Else only another department empties the two boxes.
        bool searchesUnspecifiedDistrict = true;
        forms::Box::Options nameBox;
        StoredForm nameForm;
    };

    LocalityBoxes(RecordBoxes& boxes, PlaceBoxes& place, Options options);
    LocalityBoxes(const LocalityBoxes&) = delete;

    /// Where the cursor goes once the search has filled the boxes.
    void afterPick(forms::Control& target) { afterPick_ = &target; }

    [[nodiscard]] forms::Item item() const { return forms::row({code, name}); }

    forms::Box& code;
    forms::Box& name;

private:
    void followPlace(Level level);
    [[nodiscard]] forms::Verdict check();
    [[nodiscard]] forms::Verdict offerCreation();
    void finishCreation();
    void search();

    forms::Screen& screen_;
    site::Site& site_;
    PlaceBoxes& place_;
    Options options_;
    forms::Control* afterPick_ = &name;
    bool lflagnuevocpob = false; ///< The clerk has agreed to create the code that is in the box now.
};

} // namespace quorvane::registers
