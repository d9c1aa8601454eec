#pragma once

#include "catalogs/answers.h"
#include "catalogs/icd_catalog.h"
#include "catalogs/places.h"
#include "output/work_table.h"

namespace quorvane::reports {

/// Lines a to f of the certificate, then the basic cause.
std::array<table::Column, 7> causeColumns();

/// Tells a death as a row of `enfsvdet` does, with its codes put into words. What a catalog lacks stays blank.
class DeathDetails {
public:
    explicit DeathDetails(const site::Site& site);

    /// The cells from `numreg` on. The places are those of the registration.
    output::Row of(const table::RowView& death) const;

private:
    QString ageOf(const table::RowView& death) const;

    catalogs::Places places_;
    catalogs::IcdCatalog causes_;
    table::Table disas_;
    catalogs::Answers sexes_;
    catalogs::Answers units_;
    catalogs::Answers certifiers_;
};

} // namespace quorvane::reports
