#pragma once

#include "deaths/screens/registration.h"
#include "forms/registry.h"
#include "support/clerk.h"
#include "support/test_site.h"

#include <gtest/gtest.h>

namespace quorvane::deaths {

using site::defunciones;

/// The keys of a certificate, block by block. Each ends with the cursor in the first box of the next.
namespace keyed {
inline const QString office = "\n010101\n\n";
inline const QString identity = "quispe\nmamani\njosé\n\n\n";
inline const QString man = "170\n1"
                           "2"
                           "05"
                           "2";
inline const QString woman = "228\n1"
                             "2"
                             "05"
                             "2";
inline const QString residence = "010101\n\n\n\n\n";
inline const QString occurrence = "010101\n\n"
                                  "14062024"
                                  "0830"
                                  "2"
                                  "\n";
inline const QString certification = "11";
inline const QString lineA = "infarto\nI219\n2h\n";
inline const QString otherLines = QString(15, '\n');
inline const QString basicCause = "I219\n\n";
inline const QString certifier = "1ana paz\n\n\n\n\n";
} // namespace keyed

/// The death screens of an installation, opened as the menus open them.
class DeathScreens : public testing::Test {
protected:
    DeathScreens() { registerScreens(registry, site); }

    void open(const QString& name) {
        clerk.start([&] { registry.open(clerk.desk, name); });
    }

    /// Opens the entry screen and begins a record.
    void begin() {
        open("frmdefingreso_25");
        clerk.keys("{Alt+N}");
    }

    /// Puts the cursor in a box as the pointer does, past the check of the box that it leaves.
    void goTo(const QString& box) {
        clerk.start([&] {
            auto& target = clerk.find<forms::Control>(box);
            target.owner().cursor().place(target);
        });
    }

    void type(const QString& box, const QString& keys) {
        goTo(box);
        clerk.keys(keys);
    }

    /// What the boxes show, separated by "|".
    [[nodiscard]] QString texts(const QStringList& boxes) const {
        QStringList shown;
        for (const QString& box : boxes)
            shown << clerk.text(box);
        return shown.join('|');
    }

    /// The cells of a record, separated by "|".
    [[nodiscard]] QString stored(table::RecordNumber record, const std::vector<table::Column>& columns) const {
        QStringList cells;
        for (const table::Column& column : columns)
            cells << site.cell(defunciones, record, column);
        return cells.join('|');
    }

    [[nodiscard]] table::RecordNumber recordCount() const { return site.open(defunciones).size(); }

    tests::TestSite site;
    forms::Registry registry;
    tests::Clerk clerk;
};

} // namespace quorvane::deaths
