#pragma once

#include "site/site.h"

namespace quorvane::exchange {

/// A catalog that the central office may replace, and what the clerk is told of it.
struct UpdatedCatalog {
    const site::Declaration* table;
    const char* inUseLabel;
    const char* resultLabel;
    const char* progressLine = nullptr;
};

/// In the order in which they are replaced and reported.
std::vector<UpdatedCatalog> updatedCatalogs(const site::Register& which);

} // namespace quorvane::exchange
