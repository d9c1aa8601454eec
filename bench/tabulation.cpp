// The 6/67 list by age and sex, of every death in the register, as far as the work table left behind.

#include "bench/harness/installation.h"
#include "reports/tabulations/tabulate.h"

#include <algorithm>

namespace quorvane::bench {
namespace {

void tabulation(const Bench& bench) {
    const site::Site site = installationWith(bench, site::deaths);
    const reports::Request request{
        .variant = *std::ranges::find(reports::variants(), "_frmrepvarios2", &reports::Variant::name),
        .tabulation = reports::Tabulation::List667,
        .period = {{}, site.today()}};
    bench.compare("tabulation", {.run = [&] { std::ignore = reports::tabulate(site, request); }},
                  plainRead(site.open(site::defunciones).path()));
}

const Benchmark tabulating("tabulation", tabulation);

} // namespace
} // namespace quorvane::bench
