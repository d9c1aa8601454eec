/*
 * Gives the tests of the birth screens a site, a registry with those screens and a clerk who
 * types, together with the keystrokes of a complete birth. A test opens a screen by name, sends
 * the keyed groups in their order and reads the result from the site's table.
 */
#pragma once

#include "births/screens/registration.h"
#include "forms/registry.h"
#include "support/clerk.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::births {

using site::nacidviv;

/// The keys of a sound birth, group by group; each leaves the cursor in the first box of the next.
namespace keyed {
// A box that its digits fill sends the cursor on by itself; "\n" leaves one that is not full. The
// "\n" before the weight passes the locality's name, already filled in from its code.
inline const QString newborn = "010500001"
                               "2"
                               "05"
                               "03"
                               "2024"
                               "010101"
                               "0101010002"
                               "\n"
                               "3200";
inline const QString delivery = "1111"
                                "39";
inline const QString mother = "Muñoz\nRojas\nAna\n"
                              "28"
                              "1"
                              "5"
                              "010201"
                              "020101"
                              "8"
                              "2"
                              "\n\n\n\n";
inline const QString attendance = "Luna\nPaz\nEva\n"
                                  "Posta\n";
inline const QString inscription = "010103"
                                   "Soto\nMuñoz\nInés\n"
                                   "10"
                                   "03"
                                   "2024"
                                   "12\n"
                                   "345\n";
// Ends with the cursor in the declarant's box, where one more digit brings up the question whether
// to save.
inline const QString upToDeclarant = newborn + delivery + mother + attendance + inscription;
} // namespace keyed

class BirthScreens : public testing::Test {
protected:
    BirthScreens() { registerScreens(registry, site); }

    void open(const QString& name) {
        clerk.start([&] { registry.open(clerk.desk, name); });
    }

    QString stored(const table::Column& column, table::RecordNumber record = 1) const {
        return site.cell(nacidviv, record, column);
    }

    // Declared first, so it is destroyed last, after the registry whose screens were registered
    // with it.
    tests::TestSite site;
    forms::Registry registry;
    tests::Clerk clerk;
};

} // namespace quorvane::births
