#include "bench/harness/installation.h"
#include "deaths/review/flag_pass.h"

namespace quorvane::bench {
namespace {

/// What opening the review costs on every day but the first: the flags are there, and are only checked and counted.
void review(const Bench& bench) {
    const site::Site site = installationWith(bench, site::deaths);
    const table::Table records = site.open(site::defunciones);
    deaths::FlagPass pass = deaths::flagDoubtfulCauses(site);

    const auto counted = [&] {
        std::uint64_t sum = 0;
        for (const deaths::Fault fault : deaths::faults)
            sum += pass.counts.of(fault).flagged;
        return sum;
    };
    Side reading = plainRead(records.path());
    reading.result = [&] {
        std::uint64_t sum = 0;
        for (const deaths::Fault fault : deaths::faults)
            sum += deaths::flaggedRecords(records, fault).size();
        return sum;
    };
    bench.compare("review", {.run = [&] { pass = deaths::flagDoubtfulCauses(site); }, .result = counted}, reading);
}

const Benchmark reviewing("review", review);

} // namespace
} // namespace quorvane::bench
