/*
 * Checks what a site needs before it can work: a stored identity, usable tables, a data directory
 * and an addend for scrambling passwords. Most tests change a row or a file in a temporary
 * installation, then build the object again, because settings are read on construction. Failures
 * are judged by the table file that the error names. The last tests look at table definitions
 * alone and touch no files.
 */
#include "site/data_directory.h"
#include "site/scrambler.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::site {
namespace {

namespace fs = std::filesystem;
using tests::NewInstallation, tests::TestSite;

// Matches a callable rather than a value, which is why the calls under test are wrapped in
// lambdas.
auto failsNaming(const std::string& file) {
    return testing::ThrowsMessage<table::Error>(testing::HasSubstr(file));
}

TEST(Site, IsConfiguredForEveryWorkstationOnceItsIdentityIsStored) {
    const NewInstallation server;
    Site site(server.directory(), server.directory());
    EXPECT_FALSE(site.configured());

    site.configure({.glo_ccoddisa = "08",
                    .glo_ccodred = "01",
                    .glo_cptodig = "03",
                    .glo_cnombredisa = "DIRECCIÓN DE SALUD DE LA REGIÓN HONDAMINA"});

    // The second site is built from another workstation's folder over the same data, so it can
    // know the identity only from what was stored.
    for (const Site& each : {site, Site(server.folder("cliente"), server.directory())}) {
        EXPECT_TRUE(each.configured());
        // The key joins 08, 01 and 03, with 00 standing where no value was given. The name below
        // is cut to 30 characters, an accented letter counting as one.
        EXPECT_EQ(each.identity().glo_ccadclave(), "08010003");
        EXPECT_EQ(each.identity().glo_cnombredisa, "DIRECCIÓN DE SALUD DE LA REGIÓ");
    }
}

TEST(Site, NamesTheTableThatItCannotUse) {
    TestSite site;
    const auto start = [&] { Site(site.directory(), site.directory()); };
    {
        // Held in a block of its own so that the table is free again before its rows are replaced.
        // The three faults follow in order: table in use, table empty, file gone.
        const auto held = site.openExclusive(parametro);
        EXPECT_THAT(start, failsNaming("parametro.dbf"));
    }
    site.replaceRows(parametro, {});
    EXPECT_THAT(start, failsNaming("parametro.dbf"));
    fs::remove(site.directory() / "parametro.dbf");
    EXPECT_THAT(start, failsNaming("parametro.dbf"));

    // The file is a readable table under the wrong name, so the error has to come from its
    // structure. The site was opened before parametro.dbf was removed and can still be used here.
    fs::copy_file(site.directory() / "t35.dbf", site.directory() / "rango.dbf", fs::copy_options::overwrite_existing);
    EXPECT_THAT([&] { site.open(rango); }, failsNaming("rango.dbf"));
}

TEST(DataDirectory, IsAtFirstTheInstallationsOwnAndThenAsGiven) {
    const NewInstallation client;
    const auto stored = [&] {
        return text::of(table::Table::open(client.directory(), rutaDatos).read(1), rutaDatos.nomruta);
    };
    // Appending an empty part ends the path in a separator. Paths with and without one compare
    // unequal, so the closing slash is checked too.
    EXPECT_EQ(dataDirectoryOf(client.directory()), client.directory() / "");
    EXPECT_EQ(stored(), text::fromPath(client.directory()) + "/");

    setDataDirectory(client.directory(), "/srv/Estadística/Datos");
    // One path has a letter outside the stored character set; the other has 255 characters even
    // before its closing slash. The last check shows that neither refusal disturbed the path set
    // earlier.
    for (const std::string& unfit : {std::string("/srv/Ωmega"), "/srv/" + std::string(250, 'a')})
        EXPECT_THAT([&] { setDataDirectory(client.directory(), unfit); }, failsNaming("RutaDatos.dbf"));
    EXPECT_EQ(dataDirectoryOf(client.directory()), "/srv/Estadística/Datos/");
}

TEST(Scrambler, ShiftsByTheSitesAddendAndReverses) {
    TestSite site;
    site.change(parametro, 1, {{parametro.sumando, 5}});
    EXPECT_EQ(Scrambler(site).Encripta("ABC"), "HGF");
    // Adding 5 turns ABC into FGH, which reversed is HGF. The padding of a stored column must be
    // dropped before reversing, or it would come out in front of the password.
    EXPECT_EQ(Scrambler(site).desencripta("HGF   "), "ABC");
    EXPECT_EQ(Scrambler(site).Encripta(""), "");
}

TEST(Scrambler, BringsEveryCharacterBackAtEitherBoundAndRefusesToPassThem) {
    TestSite site;
    for (const int addend : {1, 31}) {
        site.change(parametro, 1, {{parametro.sumando, addend}});
        const Scrambler scrambler(site);
        // The counter is an int because a char could not go past 255 to end the loop.
        for (int code = ' '; code <= 255; ++code) {
            const QString password = text::fromStored(std::string(1, static_cast<char>(code)));
            table::Row account(usuario);
            // Passing through a row tests the scrambled character as the column stores it,
            // including the padding that raw() hands back.
            account.set(usuario.passw, scrambler.Encripta(password));
            EXPECT_EQ(scrambler.desencripta(account.raw(usuario.passw)), password) << addend << ' ' << code;
        }
    }
    for (const int addend : {0, 32}) {
        site.change(parametro, 1, {{parametro.sumando, addend}});
        EXPECT_THAT([&] { Scrambler{site}; }, failsNaming("parametro.dbf"));
    }
}

TEST(Tables, RegisterRowsLetTwoMillionRecordsFitAFile) {
    // Two million rows of 1000 bytes make 2,000,000,000 bytes, just under the 2,147,483,647 that a
    // signed 32-bit file offset can reach.
    EXPECT_LE(defunciones.rowSize(), 1000U);
    EXPECT_LE(nacidviv.rowSize(), 1000U);
}

TEST(Tables, AReindexLeavesInstalledTagsAlone) {
    EXPECT_THAT(kutadist.reindexedTags(), testing::ElementsAre(kutadist.byCode));
    EXPECT_THAT(estconyugedef.reindexedTags(), testing::ElementsAre(estconyugedef.byCode));
    EXPECT_EQ(estconyugedef.tags().size(), 2U);
}

} // namespace
} // namespace quorvane::site
