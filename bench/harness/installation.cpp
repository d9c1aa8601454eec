#include "bench/harness/installation.h"

#include "setup/installation.h"
#include "site/data_directory.h"
#include "support/invented_records.h"

namespace quorvane::bench {

site::Site installationWith(const Bench& bench, const site::Register& which) {
    const std::filesystem::path directory = bench.directory() / "instalacion";
    setup::install({.directory = directory, .password = "medida"});
    site::Site site(directory, directory);
    site.configure({.glo_ccoddisa = "01", .glo_cptodig = "01", .glo_cnombredisa = "DISA ALTAVEGA"});
    site.logIn({.glo_cusuario = "ADMIN", .glo_codusu = "01", .glo_cperfil = "7"});
    tests::addInventedRecords(site, which, bench.rows());
    return site;
}

void fill(const std::filesystem::path& installation, std::size_t rows) {
    const site::Site site(installation, site::dataDirectoryOf(std::filesystem::absolute(installation)));
    if (!site.configured())
        throw std::runtime_error("Records need a site key: start quorvane there and save its configuration first.");
    tests::addInventedRecords(site, site::births, rows);
    tests::addInventedRecords(site, site::deaths, rows);
}

} // namespace quorvane::bench
