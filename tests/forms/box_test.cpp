#include "forms/box.h"
#include "forms/panels.h"
#include "forms/screen.h"
#include "support/clerk.h"

#include <QImage>

#include <gtest/gtest.h>

namespace quorvane::tests {
namespace {

using namespace forms;

/// Boxes narrower than what they take, as on a small display: a surname, a masked code, and one that widens with its
/// layout on a screen held narrow.
class NarrowBoxes final : public Screen {
public:
    explicit NarrowBoxes(Desk& desk) : Screen(desk, {.name = "angosto", .title = "ANGOSTO"}) {
        setContent(form({{"Apellido", surname}, {"Codigo", code}, {"Nota", note}, {"Fin", last}}));
        note.setMaximumWidth(60);
    }

    Box& surname = add<Box>("apellido", {.length = 40, .width = 6});
    Box& code = add<Box>("codigo", {.mask = "XXXXXXXXXXXXXXXXXXXX", .width = 5});
    Box& note = add<Box>("nota", {.upperCase = false});
    Box& last = add<Box>("fin", {.mask = "9"});
};

/// What the clerk sees of a box.
QImage seen(Box& box) {
    return box.grab().toImage();
}

TEST(NarrowBox, AValueLongerThanItsBoxScrollsWhileEditedShowsItsStartAfterwardsAndIsStoredWhole) {
    Clerk clerk;
    clerk.open<NarrowBoxes>();
    auto& screen = dynamic_cast<NarrowBoxes&>(*clerk.desk.top());
    const struct {
        Box* box;
        const char* typed;
        const char* stored;
    } cases[] = {
        {&screen.surname, "gutierrez de la torre", "GUTIERREZ DE LA TORRE"},
        {&screen.code, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST"},
        {&screen.note, "una nota que no cabe", "una nota que no cabe"},
    };
    for (const auto& [box, typed, stored] : cases) {
        const std::string name = box->objectName().toStdString();
        screen.cursor().place(*box);
        clerk.rest();
        clerk.keys(typed);
        // The caret, where the next key goes, stands within the box.
        const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_TRUE(box->contentsRect().contains(caret)) << name;
        EXPECT_EQ(box->text(), stored) << name;

        // Left, it shows the start of its value, as it does when the value is loaded from a record.
        clerk.keys("\n");
        ASSERT_NE(clerk.cursor(), box->objectName());
        const QImage left = seen(*box);
        box->setText(box->text());
        EXPECT_EQ(left, seen(*box)) << name;
        EXPECT_EQ(box->text(), stored) << name;

        // Back in it, the clerk may go on at its end.
        screen.cursor().place(*box);
        clerk.keys("{End}");
        const QRect end = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        EXPECT_TRUE(box->contentsRect().contains(end)) << name;
    }
    EXPECT_EQ(clerk.clipped(), QStringList());
}

} // namespace
} // namespace quorvane::tests
