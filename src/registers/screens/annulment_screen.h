#pragma once

#include "forms/screen.h"
#include "registers/keeping.h"
#include "registers/screens/record_grid.h"

namespace quorvane::registers {

struct Annulling {
    QString name;
    QString title;
    bool fillsDesk = false;
    Listing listing;
};

/// Annuls a record that has not been sent yet, or one of two that carry one number. The row stays in the register, and
/// in this list.
class AnnulmentScreen final : public forms::Screen {
public:
    AnnulmentScreen(forms::Desk& desk, site::Site& site, const Annulling& annulling);

private:
    void search();
    void annul();
    [[nodiscard]] Annulment attempt(table::RecordNumber record);
    void explain(Annulment refusal, const QString& number) const;

    site::Site& site_;
    const site::Register& which_;
    RecordGrid& grid_;
    forms::Notice& wait_;
};

} // namespace quorvane::registers
