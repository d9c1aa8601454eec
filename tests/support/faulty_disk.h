#pragma once

#include "support/test_site.h"
#include "tests/table/support/faulty_files.h"

namespace quorvane::tests {

/// Files that fail on cue, under a test site. Listed as a base before the fixture that holds the screens, so that the
/// disk outlives the screens that have its files open.
struct FaultyDisk {
    table::FaultyFiles files;

    /// From now on the office works on these files, with the same user logged in.
    void mount(TestSite& office) {
        site::Site workstation(office.directory(), office.directory(), files);
        workstation.logIn(office.user());
        static_cast<site::Site&>(office) = workstation;
    }
};

} // namespace quorvane::tests
