/*
 * Makes the installations that benchmarks work on, and adds invented records to an existing one.
 * installationWith has a child process install, configure and fill the directory, then opens the
 * result from the parent; the two share nothing but the files on disk. fill works in the calling
 * process, on an installation that must already be configured.
 */
#include "bench/harness/installation.h"

#include "setup/installation.h"
#include "site/data_directory.h"
#include "support/invented_records.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <utility>

namespace quorvane::bench {
namespace {

/// Runs `make` in a child process. Its memory, much of which the allocator keeps once it has been freed, then never
/// counts towards the peak of what is measured next.
void apart(const std::function<void()>& make) {
    // Output still in the buffers would be copied by the fork and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        int status = 0;
        try {
            make();
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            status = 1;
        }
        std::fflush(nullptr);
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from its parent, so the buffers are flushed by hand just before.
        _exit(status);
    }
    int status = 0;
    // A child killed by a signal has no exit status, so WIFEXITED is asked first.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the records could not be made");
}

const site::User admin{.glo_cusuario = "ADMIN", .glo_codusu = "01", .glo_cperfil = "7"};

} // namespace

site::Site installationWith(const Bench& bench, const site::Register& which) {
    const std::filesystem::path directory = bench.directory() / "instalacion";
    apart([&] {
        setup::install({.directory = directory, .password = "medida"});
        site::Site site(directory, directory);
        site.configure({.glo_ccoddisa = "01", .glo_cptodig = "01", .glo_cnombredisa = "DISA ALTAVEGA"});
        site.logIn(admin);
        tests::addInventedRecords(site, which, bench.rows());
    });
    // The child's Site and its login ended with the child, so the parent opens the directory and
    // logs in again.
    site::Site site(directory, directory);
    site.logIn(admin);
    return site;
}

void fill(const std::filesystem::path& installation, std::size_t rows) {
    const site::Site site(installation, site::dataDirectoryOf(std::filesystem::absolute(installation)));
    // Stops before any record is added.
    if (!site.configured())
        throw std::runtime_error("Records need a site key: start quorvane there and save its configuration first.");
    // Called before and after the records are added; the differences are the numbers reported.
    const auto held = [&] { return std::pair(site.open(site::nacidviv).size(), site.open(site::defunciones).size()); };
    const auto [births, deaths] = held();
    tests::addInventedRecords(site, site::births, rows);
    tests::addInventedRecords(site, site::deaths, rows);
    // Counted on the tables, not taken from the request: the line says what is there.
    const auto [birthsNow, deathsNow] = held();
    std::cout << "fill: added " << birthsNow - births << " births and " << deathsNow - deaths << " deaths to "
              << site.crutadata().string() << ", which now holds " << birthsNow << " and " << deathsNow << '\n';
}

} // namespace quorvane::bench
