/*
 * Checks how a package or a backup is recognised from its file name alone, for one register at a
 * time, so that births never take a file of deaths. The paths here are made up.
 */
#include "exchange/names.h"

#include <gtest/gtest.h>

namespace quorvane::exchange {
namespace {

using site::births, site::deaths;

TEST(Names, APackageIsKnownByTheLastTwentyCharactersOfItsPath) {
    // An empty base means that no package is recognised. The last path is refused although its
    // final twenty characters, SNAC0801/../../a.zip, begin with the right prefix.
    const std::pair<QString, QString> cases[] = {
        {"/disco/SNAC080100030007.zip", "SNAC080100030007"},
        {" /disco/copia de SNAC4939XYZW9999.ZIP ", "SNAC4939XYZW9999"},
        {"SNAC080100030007.bak", "SNAC080100030007"},
        {"/disco/SDEF080100030007.zip", ""},
        {"/disco/snac080100030007.zip", ""},
        {"/disco/SNAC500100030007.zip", ""},
        {"/disco/SNAC084000030007.zip", ""},
        {"SNAC08010003007.zip", ""},
        {"/SNAC0801/../../a.zip", ""},
    };
    for (const auto& [path, base] : cases)
        EXPECT_EQ(packageNameIn(births, path).value_or(PackageName()).base, base) << path.toStdString();
}

TEST(Names, ABackupIsKnownByItsShapeAndBelongsToOneRegister) {
    EXPECT_EQ(backupDayIn(births, "/disco/" + backupName(births, {2026, 3, 15})), "15/03/26");
    // Month 13 and day 39 pass, since the shape is checked and not the calendar, while month 23
    // and day 45 below do not.
    EXPECT_EQ(backupDayIn(deaths, "/disco/BKDEF261339.bak"), "39/13/26");
    for (const char* path : {"/disco/bk260315.zip", "/disco/BKDEF260315.zip", "/disco/BK262315.zip", "BK260345.zip"})
        EXPECT_FALSE(backupDayIn(births, path)) << path;
    EXPECT_FALSE(backupDayIn(deaths, "/disco/BK260315.zip"));

    // Looser than the test for the day: the register's prefix is enough.
    EXPECT_TRUE(beginsLikeBackup(births, "/disco/BKtablas.zip"));
    EXPECT_FALSE(beginsLikeBackup(births, "/disco/BKDEF260315.zip"));
}

} // namespace
} // namespace quorvane::exchange
