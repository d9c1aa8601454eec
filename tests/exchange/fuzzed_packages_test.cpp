/*
 * Runs the fuzzer's own reader over its starting files, which must be accepted, and over the
 * stored .package cases, which may be accepted or refused as long as nothing is thrown.
 */
#include "tests/fuzz/package_reader.h"

#include <gtest/gtest.h>

namespace quorvane::exchange {
namespace {

TEST(FuzzedPackages, TheFuzzerStartsFromFilesThatAreAccepted) {
    const fuzz::PackageReader reader;
    for (const std::string& sound : reader.soundFiles())
        EXPECT_TRUE(reader.tryFile(sound));
}

TEST(FuzzedPackages, WhatOnceBrokeTheReaderNoLongerDoes) {
    const fuzz::PackageReader reader;
    for (const auto& [file, bytes] : table::snapshotOf(QUORVANE_SOURCE_DIR "/tests/fuzz/cases"))
        if (file.extension() == ".package") {
            EXPECT_NO_THROW(reader.tryFile(bytes)) << file;
        }
}

} // namespace
} // namespace quorvane::exchange
