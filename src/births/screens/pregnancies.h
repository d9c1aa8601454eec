#pragma once

#include "births/screens/birth_form.h"

namespace quorvane::births {

/// Makes question 18. The type of birth, which must be on the form already, suggests the children alive; the counts
/// suggest the total.
[[nodiscard]] forms::Item pregnancies(BirthForm& form);

} // namespace quorvane::births
