#pragma once

#include "bench/harness/bench.h"
#include "site/site.h"

namespace quorvane::bench {

/// A configured installation in the benchmark's directory, with ADMIN logged in and bench.rows() invented records in
/// that register.
site::Site installationWith(const Bench& bench, const site::Register& which);

/// Adds that many invented records to each register of an existing, configured installation.
void fill(const std::filesystem::path& installation, std::size_t rows);

} // namespace quorvane::bench
