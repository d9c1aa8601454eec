#pragma once

#include "births/screens/birth_form.h"

namespace quorvane::births {

/// "DATOS DE LA INSCRIPCION": what the civil registry recorded. Its last box, the declarant, ends a new record.
class InscriptionGroup {
public:
    explicit InscriptionGroup(BirthForm& form);

    [[nodiscard]] forms::Item item() const { return item_; }

private:
    [[nodiscard]] forms::Box& guarded(const QString& name, const table::Column& column);
    [[nodiscard]] forms::Box& reference(const QString& name, const table::Column& column);

    BirthForm& form_;
    registers::CodedAnswer declarant_;
    forms::Item item_;
};

} // namespace quorvane::births
