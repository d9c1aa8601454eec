#pragma once

#include "births/screens/birth_form.h"

namespace quorvane::births {

/// "DATOS DE LA MADRE": questions 10 to 18.
class MotherGroup {
public:
    explicit MotherGroup(BirthForm& form);

    [[nodiscard]] forms::Item item() const { return item_; }

    /// Her age in the record last loaded.
    [[nodiscard]] int storedAge() const { return storedAge_; }

private:
    [[nodiscard]] forms::Item names();
    [[nodiscard]] forms::Item age();
    [[nodiscard]] forms::Item schooling();
    [[nodiscard]] forms::Item occupation();
    [[nodiscard]] forms::Item residence();
    [[nodiscard]] forms::Item birthplace();

    BirthForm& form_;
    forms::Item item_;
    int storedAge_ = 0;
};

} // namespace quorvane::births
