/*
 * Drives the class editor screen by keystrokes and clicks, then compares the bounds stored in the
 * class table, and in places the text shown on the screen, with what was typed.
 */
#include "reports/screens/class_editor_screen.h"
#include "support/clerk.h"
#include "support/test_site.h"

#include <gmock/gmock.h>

namespace quorvane::reports {
namespace {

class ClassEditing : public testing::Test {
protected:
    QString bounds(const site::ClassTable& table, table::RecordNumber record) const {
        return site.cell(table, record, table.lowerBound) + "-" + site.cell(table, record, table.upperBound);
    }

    tests::TestSite site;
    tests::Clerk clerk;
};

TEST_F(ClassEditing, StoresAnyBoundsOfAsManyDigitsAsTheTableHolds) {
    // The x is dropped, and a full box passes the typing on: 1x20100 gives 120 and 100, and 0945
    // gives 09, stored as 9, and 45. The short 7 needs Enter. A lower bound above the upper one is
    // stored as typed.
    const std::map<QString, std::pair<QString, QString>> typedAndStored{
        {"frmmantranged", {"1x20100", "120-100"}},
        {"frmmantrangpe", {"7\n999999", "7-999999"}},
        {"frmmantrangsm", {"0945", "9-45"}},
    };
    for (const ClassEditor& editor : classEditors()) {
        const auto& [typed, stored] = typedAndStored.at(editor.screenName);
        clerk.open<ClassEditorScreen>(site, editor);
        clerk.keys("{Down}\n\n" + typed + "\n");
        EXPECT_EQ(bounds(*editor.table, 2), stored);
        EXPECT_EQ(clerk.text("cntconsulta/txtinicial") + "-" + clerk.text("cntconsulta/txtfinal"), stored);
        EXPECT_EQ(clerk.text("cmdeditar"), "Editar");
        clerk.keys("{Alt+S}");
    }
}

TEST_F(ClassEditing, WritesOnlyTheRowThatWasLoadedAndOnlyOnGrabar) {
    const site::ClassTable& ages = site::rangoedades;
    // Record order and norden are opposite here, so the first row by norden is record 2, and
    // mixing up position and record number would show.
    site.replaceRows(ages, {{{ages.norden, 2}, {ages.lowerBound, 50}, {ages.upperBound, 99}},
                            {{ages.norden, 1}, {ages.lowerBound, 0}, {ages.upperBound, 49}}});
    clerk.open<ClassEditorScreen>(site, classEditors().front());
    clerk.keys("\n\n1\n2\n{Tab}\n");
    EXPECT_EQ(bounds(ages, 2), "0-49");
    EXPECT_EQ(clerk.cursor(), "cmdeditar");

    clerk.keys("\n3\n4{Up}{Up}{Down}");
    {
        const auto otherWorkstation = site.open(ages).lock(2);
        clerk.click("cmdeditar");
        EXPECT_THAT(clerk.dismiss().toStdString(), testing::HasSubstr("en uso"));
    }
    // The list now stands on norden 2, which is record 1, yet 3-4 goes to record 2, the row loaded
    // for editing. The typed bounds outlived the refused try.
    clerk.click("cmdeditar");
    EXPECT_EQ(bounds(ages, 2), "3-4");
    EXPECT_EQ(bounds(ages, 1), "50-99");
    EXPECT_EQ(clerk.text("cntconsulta/txtorden"), "2");
}

} // namespace
} // namespace quorvane::reports
