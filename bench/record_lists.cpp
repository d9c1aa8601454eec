/*
 * Times how long a clerk waits for a register's list: opening the modification screen, painting
 * it, and searching by surname with real key events. measure takes a Subject that describes one
 * register, picks a record from the middle and searches for its surnames. showDesk builds a new
 * main window before each run, off the clock, and openAndSearch does the timed part. The yardstick
 * is a plain read of the table's file, with the record expected from the search as its result.
 */
#include "bench/harness/installation.h"
#include "births/screens/registration.h"
#include "deaths/screens/registration.h"
#include "forms/desk.h"
#include "forms/registry.h"
#include "forms/theme.h"
#include "registers/screens/record_grid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace quorvane::bench {
namespace {

using registers::SearchBy;

/// From the list to an option of the search panel, then each text with its Enter. The last Enter searches.
void postSearch(forms::Desk& desk, SearchBy option, const QStringList& texts) {
    // The event queue takes ownership of the event, hence the bare `new`. Nothing is delivered
    // yet: the keys wait until the event loop runs.
    const auto post = [&](int key, const QString& text = {}) {
        QCoreApplication::postEvent(desk.windowHandle(), new QKeyEvent(QEvent::KeyPress, key, {}, text));
    };
    post(Qt::Key_Return);
    // Presses Down once more than the option's number, so option 0 takes one press and option 2
    // takes three.
    for (int step = 0; step <= static_cast<int>(option); ++step)
        post(Qt::Key_Down);
    post(Qt::Key_Return);
    for (const QString& text : texts) {
        // Qt's key codes for capital Latin letters are their character codes, so the letter serves
        // as both key and text.
        for (const QChar letter : text)
            post(letter.unicode(), letter);
        post(Qt::Key_Return);
    }
}

/// The main window as the clerk has it before choosing the menu entry.
void showDesk(std::optional<forms::Desk>& desk) {
    // Destroys the window of the previous run, if there is one, before a new one is made.
    desk.emplace();
    desk->resize(1366, 740);
    desk->show();
    // Handles the events of showing the window now, so that they do not fall within the timed run.
    QCoreApplication::processEvents();
}

/// Opens the screen, paints its first page, searches, paints again, and gives the record that is then current.
table::RecordNumber openAndSearch(forms::Desk& desk, const forms::Registry& registry, const QString& screen,
                                  SearchBy option, const QStringList& texts) {
    registry.open(desk, screen);
    QCoreApplication::processEvents();

    table::RecordNumber found = 0;
    // The callback is set and the keys are queued before serve() is entered, as the callback is
    // what ends the loop. It notes the current record first, while the grid is still there to be
    // asked.
    desk.setWait([&] {
        found = dynamic_cast<registers::RecordGrid&>(*desk.findChild<QWidget*>("Grid1")).currentRecord();
        desk.quit();
    });
    postSearch(desk, option, texts);
    desk.serve();
    return found;
}

/// A register's modification screen, and the surnames by which it is searched.
struct Subject {
    const char* name;
    const site::Register& which;
    void (*registerScreens)(forms::Registry&, site::Site&);
    const char* screen;
    SearchBy option;
    std::vector<table::Column> surnames;
};

void measure(const Bench& bench, const Subject& subject) {
    site::Site site = installationWith(bench, subject.which);
    forms::applyTheme();
    forms::Registry registry;
    subject.registerScreens(registry, site);

    const table::Table records = site.open(subject.which.table);
    // With 1,000,000 records this is number 500,001, so the search can't succeed just by staying
    // at the first record.
    const table::Row sought = records.read(records.size() / 2 + 1);
    QStringList surnames;
    for (const table::Column& column : subject.surnames)
        surnames << text::of(sought, column);
    // Compares the stored cells of each surname column. An earlier record may share the surnames,
    // so the expected answer is the first that matches, not necessarily the one picked.
    const auto sameSurnames = [&](const table::RowView& row) {
        return std::ranges::all_of(subject.surnames,
                                   [&](const table::Column& column) { return row.raw(column) == sought.raw(column); });
    };

    std::optional<forms::Desk> desk;
    table::RecordNumber found = 0;
    Side reading = plainRead(records.path());
    // Added to the plain read only as a check: it runs outside the clock, so this search does not
    // count towards the yardstick's time.
    reading.result = [&] { return records.findFirst(sameSurnames)->record(); };
    bench.compare(subject.name,
                  {.prepare = [&] { showDesk(desk); },
                   .run = [&] { found = openAndSearch(*desk, registry, subject.screen, subject.option, surnames); },
                   .result = [&] { return found; }},
                  reading);
}

void birthlist(const Bench& bench) {
    measure(bench, {.name = "birthlist",
                    .which = site::births,
                    .registerScreens = births::registerScreens,
                    .screen = "frmmodif_11",
                    .option = SearchBy::BothSurnames,
                    .surnames = {site::nacidviv.a10apllptm, site::nacidviv.a10apllmtm}});
}

void deathlist(const Bench& bench) {
    measure(bench, {.name = "deathlist",
                    .which = site::deaths,
                    .registerScreens = deaths::registerScreens,
                    .screen = "frmmodifdef_05",
                    .option = SearchBy::FirstSurname,
                    .surnames = {site::defunciones.id22apepat}});
}

const Benchmark listingBirths("birthlist", birthlist);
const Benchmark listingDeaths("deathlist", deathlist);

} // namespace
} // namespace quorvane::bench
