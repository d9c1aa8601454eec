#include "deaths/death_screens.h"
#include "forms/panels.h"

#include <QCoreApplication>
#include <QLayout>
#include <QLineEdit>

namespace quorvane::deaths {
namespace {

/// The room that the main window gives a screen on the smallest display of an office, 1024x768, maximized under the
/// window manager: its whole width, and its height below the title and the menus.
constexpr QSize smallestRoom{1024, 728};

/// What is left of the main window's background on each side of a screen, at the least.
constexpr int margin = 8;

/// Every widget in view at least as large as its layout asks, and within the screen: nothing is squeezed or cut.
void expectWhole(const QWidget& screen, const QString& what) {
    for (int level = 0; level < 6; ++level) // a panel finds its size one level of nesting at a time
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize wanted = screen.sizeHint().expandedTo(screen.minimumSize()).boundedTo(screen.maximumSize());
    EXPECT_LE(wanted.width(), smallestRoom.width() - 2 * margin) << what.toStdString();
    EXPECT_LE(wanted.height(), smallestRoom.height() - 2 * margin) << what.toStdString();
    for (const QWidget* part : screen.findChildren<QWidget*>()) {
        if (!part->isVisibleTo(&screen))
            continue;
        const std::string name =
            (what + " " + part->objectName() + " " + part->metaObject()->className()).toStdString();
        if (const QLayout* layout = part->layout()) {
            EXPECT_GE(part->width(), layout->minimumSize().width()) << name;
            EXPECT_GE(part->height(), layout->minimumSize().height()) << name;
        }
        const QRect place(part->mapTo(&screen, QPoint()), part->size());
        EXPECT_TRUE(screen.rect().contains(place)) << name;
    }
}

class DeathScreensFit : public DeathScreens {
protected:
    /// Each page of the certificate in turn, brought to the front; with the screen round them where it is given.
    void expectPagesWhole(const QString& screen, bool withScreen) {
        auto& pages = clerk.find<forms::Pages>("Pageframe1");
        for (int page = 0; page < 2; ++page) {
            const QString what = screen + " page " + QString::number(page + 1);
            clerk.start([&] { pages.bringToFront(page); });
            expectWhole(pages, what);
            if (withScreen)
                expectWhole(clerk.find<QWidget>(screen), what);
        }
    }
};

TEST_F(DeathScreensFit, TheEntryStandsWholeOnTheSmallestDisplay) {
    begin();
    expectPagesWhole("frmdefingreso_25", true);
}

TEST_F(DeathScreensFit, TheCertificateOfTheModificationAndTheQueryStandsWhole) {
    // The frame round the certificate is the record lists', which are measured with them.
    static_cast<void>(site.addRecord(site::deaths, {{defunciones.da31sexo, "1"}}));
    open("frmmodifdef_05");
    clerk.keys("{Alt+M}");
    expectPagesWhole("frmmodifdef_05", false);
    clerk.keys("{Alt+C}{Alt+S}");
    open("frmconsuldef_02");
    clerk.keys("{Alt+V}");
    expectPagesWhole("frmconsuldef_02", false);
}

TEST_F(DeathScreensFit, TheReviewStandsWholeOnTheSmallestDisplay) {
    for (const QString review : {"frmcontrolcal5", "frmcontrolcal6"}) {
        open(review);
        expectWhole(clerk.find<QWidget>(review), review);
        clerk.keys("{Alt+S}");
    }
}

TEST_F(DeathScreensFit, AValueLongerThanItsBoxShowsItsStartAndIsStoredWhole) {
    const std::vector<std::pair<QString, table::Column>> boxes{{"txtnombre", defunciones.id21nombre},
                                                               {"txtapecas", defunciones.id24apecas},
                                                               {"txtcausaa", defunciones.cd63cieade}};
    // A record that can be saved again as it stands.
    tests::Cells cells{
        {defunciones.rg11dpto, "01"},          {defunciones.rg12prov, "01"},   {defunciones.rg13dist, "01"},
        {defunciones.lf56fecha, "14/06/2024"}, {defunciones.da31sexo, "2"},    {defunciones.da32edad, 70},
        {defunciones.da32tiem, "1"},           {defunciones.cd63ciea, "I219"}, {defunciones.cd63caubas, "I219"}};
    for (const auto& [box, column] : boxes)
        cells.push_back({column, QString("ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGHIJKLMN").left(column.width())});
    const table::RecordNumber record = site.addRecord(site::deaths, cells);
    open("frmmodifdef_05");
    clerk.keys("{Alt+M}");
    for (const auto& [box, column] : boxes) {
        auto& shown = clerk.find<QLineEdit>(box);
        const int page = box == "txtcausaa" ? 1 : 0;
        clerk.start([&] { clerk.find<forms::Pages>("Pageframe1").bringToFront(page); });
        EXPECT_GT(shown.fontMetrics().horizontalAdvance(shown.text()), shown.width()) << box.toStdString();
        EXPECT_EQ(shown.cursorPosition(), 0) << box.toStdString();
    }
    // Typed in again, as long as the column holds: the box follows the keys, and shows its start once left.
    const QString names = "ZYXWVUTSRQPONMLKJIHGFEDCBA ZYX";
    type("txtnombre", names.left(20).toLower());
    EXPECT_EQ(clerk.find<QLineEdit>("txtnombre").cursorPosition(), 20);
    clerk.keys(names.mid(20).toLower() + "\n");
    EXPECT_EQ(clerk.text("txtnombre"), names);
    EXPECT_EQ(clerk.find<QLineEdit>("txtnombre").cursorPosition(), 0);

    clerk.keys("{Alt+G}\n");
    EXPECT_EQ(clerk.dismiss(), "Registro 00000001 Actualizado");
    for (const auto& [box, column] : boxes)
        EXPECT_EQ(site.cell(defunciones, record, column).size(), column.width()) << box.toStdString();
    EXPECT_EQ(site.cell(defunciones, record, defunciones.id21nombre), names);
}

} // namespace
} // namespace quorvane::deaths
