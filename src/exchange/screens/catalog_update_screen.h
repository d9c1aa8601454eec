#pragma once

#include "exchange/catalog_update.h"
#include "exchange/screens/path_box.h"
#include "forms/panels.h"
#include "forms/screen.h"

namespace quorvane::exchange {

/// `frmacttabunzip` and `frmacttabunzipdef`.
class CatalogUpdateScreen final : public forms::Screen {
public:
    CatalogUpdateScreen(forms::Desk& desk, const site::Site& site, const site::Register& which);

private:
    void start();
    /// The labels of the tables replaced, one on each line.
    QString replaceCatalogs();
    [[nodiscard]] bool replace(const CatalogUpdate& update, const UpdatedCatalog& catalog);

    const site::Site& site_;
    const site::Register& which_;
    PathBox source_;
    forms::Notice& notice_;
};

} // namespace quorvane::exchange
