#pragma once

#include "table/table.h"

namespace quorvane::table {

/// Replaces tables of one directory: all of them or none, also across a kill. The new tables are made aside; once
/// commit() has declared them complete, whoever next opens a table there finishes putting them in place.
///
///     Replacement replacement(directory);
///     if (!replacement.take(kutadist))
///         return Outcome::InUse;
///     replacement.fresh(kutadist).appendFrom(arrived);
///     replacement.commit();
class Replacement {
public:
    /// Puts a committed replacement in place, and removes what one cut off before its commit has left: tables that
    /// mean nothing, and may lack their memo or index files. Nothing while another replacement is at work there.
    static void tidy(const std::filesystem::path& directory, FileSystem& files = systemFiles());

    /// One at a time in a directory: a second is an Error.
    explicit Replacement(const std::filesystem::path& directory, FileSystem& files = systemFiles());
    /// Without a commit, every table is left as it was.
    ~Replacement();

    /// Takes the table exclusively, even a missing or damaged one. False when another handle has it open.
    [[nodiscard]] bool take(const Schema& schema);
    /// A taken table as it stands; null when it is missing or damaged. Keep no copy of it past the commit.
    const Table* present(const Schema& schema);
    /// The table, at first empty, that will take a taken one's place, with every declared tag. Keep no copy of it
    /// past the commit. A table that was taken but never asked for here stays as it is.
    Table& fresh(const Schema& schema);
    void commit();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace quorvane::table
