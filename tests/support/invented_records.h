#pragma once

#include "site/site.h"

namespace quorvane::tests {

/// Appends that many plausible records as if keyed at this (configured) site over the last three years: in state "N",
/// numbered from the register's counter, with the codes of the site's own catalogs. The same site on the same day
/// gets the same records. A few deaths carry any cause at all, so that the quality control has something to find.
void addInventedRecords(const site::Site& site, const site::Register& which, std::size_t count);

} // namespace quorvane::tests
