#pragma once

#include "exchange/reception.h"
#include "exchange/sending.h"
#include "support/test_site.h"
#include "tests/table/support/file_contents.h"

#include <gmock/gmock.h>

namespace quorvane::exchange {

using Path = std::filesystem::path;
using table::contentsOf, table::writeFile;

/// An installation that sends and receives as its screens would.
class Office : public tests::TestSite {
public:
    /// The site key, as "01010203".
    explicit Office(const QString& key = "01000001");

    Dispatch dispatch(const site::Register& which, Progress progress = {}) const;
    SentPackage send(const site::Register& which, Progress progress = {}) const;
    SentPackage sendModified(const site::Register& which) const;
    MergeCounts receive(const site::Register& which, const Path& archive) const;

    /// What "Procesar Envio" did, each question answered as it is unless the clerk moves: No.
    struct Received {
        bool askedAsOurOwn = false;
        Survey survey;
        std::optional<MergeCounts> merged; ///< nothing when the answer left the package out
    };
    Received receiveByDefault(const site::Register& which, const Path& archive) const;

    /// Gives a record another form number today, as the modification screens save it.
    void correct(const site::Register& which, table::RecordNumber record, const QString& serial);

    /// The state of each record in stored order, as "NEM".
    QString states(const site::Register& which) const { return column(which.table, which.table.estado).join(""); }
    /// Every record in the order of its key, without the state and package number that each office sets for itself.
    std::vector<std::string> answers(const site::Register& which) const;
    /// The rows of a table, after checking that its cells are readable and its tags agree with them.
    std::vector<std::string> rows(const table::Schema& declared) const;
};

/// The tables of an installation, byte for byte: every file of its data directory but those of `Recep`, which the
/// next work empties anyway, and the lock of the long works, which the first of them makes.
table::Snapshot tablesOf(const Office& office);
/// The files that are not as they were.
std::vector<Path> changedSince(const table::Snapshot& before, const table::Snapshot& now);

/// How a refusal of twins names a row's person, up to the date: by what is on the certificate and in the lists.
std::string personOf(const site::Register& which, const table::RowView& row);

/// Runs a program in a folder, and gives what it printed. Failing fails the test.
QString runIn(const Path& folder, const QString& program, const QStringList& arguments);
/// Packs every file of a folder with the `zip` program.
void zipFolder(const Path& folder, const Path& archive, const QStringList& options = {});
void unzipInto(const Path& folder, const Path& archive);
QStringList entriesOf(const Path& archive);
QStringList filesIn(const Path& folder);

/// Matches a function that is refused with a message that has `words` in it.
testing::Matcher<std::function<void()>> refusedWith(const std::string& words);

/// Cancels as soon as that stage is under way.
Progress cancelAt(Stage stage);

} // namespace quorvane::exchange
