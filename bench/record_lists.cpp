#include "bench/harness/installation.h"
#include "births/screens/registration.h"
#include "forms/desk.h"
#include "forms/registry.h"
#include "forms/theme.h"
#include "registers/screens/record_grid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

namespace quorvane::bench {
namespace {

using registers::SearchBy;

/// From the list to an option of the search panel, then each text with its Enter. The last Enter searches.
void postSearch(forms::Desk& desk, SearchBy option, const QStringList& texts) {
    const auto post = [&](int key, const QString& text = {}) {
        QCoreApplication::postEvent(desk.windowHandle(), new QKeyEvent(QEvent::KeyPress, key, {}, text));
    };
    post(Qt::Key_Return);
    for (int step = 0; step <= static_cast<int>(option); ++step)
        post(Qt::Key_Down);
    post(Qt::Key_Return);
    for (const QString& text : texts) {
        for (const QChar letter : text)
            post(letter.unicode(), letter);
        post(Qt::Key_Return);
    }
}

/// Opens the screen, paints its first page, searches, paints again, and gives the record that is then current.
table::RecordNumber openAndSearch(const forms::Registry& registry, const QString& screen, SearchBy option,
                                  const QStringList& texts) {
    forms::Desk desk;
    desk.resize(1366, 740);
    desk.show();
    registry.open(desk, screen);
    desk.grab();

    table::RecordNumber found = 0;
    desk.setWait([&] {
        desk.grab();
        found = dynamic_cast<registers::RecordGrid&>(*desk.findChild<QWidget*>("Grid1")).currentRecord();
        desk.quit();
    });
    postSearch(desk, option, texts);
    desk.serve();
    return found;
}

void birthlist(const Bench& bench) {
    using site::nacidviv;
    site::Site site = installationWith(bench, site::births);
    forms::applyTheme();
    forms::Registry registry;
    births::registerScreens(registry, site);

    const table::Table births = site.open(nacidviv);
    const table::Row sought = births.read(births.size() / 2 + 1);
    const QStringList surnames{text::of(sought, nacidviv.a10apllptm), text::of(sought, nacidviv.a10apllmtm)};
    const auto sameSurnames = [&](const table::RowView& row) {
        return row.raw(nacidviv.a10apllptm) == sought.raw(nacidviv.a10apllptm) &&
               row.raw(nacidviv.a10apllmtm) == sought.raw(nacidviv.a10apllmtm);
    };

    table::RecordNumber found = 0;
    Side reading = plainRead(births.path());
    reading.result = [&] { return births.findFirst(sameSurnames)->record(); };
    bench.compare("birthlist",
                  {.run = [&] { found = openAndSearch(registry, "frmmodif_11", SearchBy::BothSurnames, surnames); },
                   .result = [&] { return found; }},
                  reading);
}

const Benchmark listingBirths("birthlist", birthlist);

} // namespace
} // namespace quorvane::bench
