#pragma once

#include "table/file.h"

namespace quorvane::table {

/// Makes the directory and those above it, if they are not there.
void makeDirectories(const std::filesystem::path& directory);

/// The folder of a data directory where a Replacement makes its tables. Until the folder is marked complete it means
/// nothing; from then on its files are the tables, and anyone may finish moving them into place.
class Staging {
public:
    /// Whether a complete replacement is waiting to be moved into place.
    static bool pending(const std::filesystem::path& directory);
    /// Moves it into place, or waits for whoever is doing that.
    static void finishPending(FileSystem& files, const std::filesystem::path& directory);
    /// Finishes a complete replacement, or removes the folder that one cut off before it was complete has left.
    /// Nothing while another has the folder: it may be at work.
    static void tidy(FileSystem& files, const std::filesystem::path& directory);

    /// Takes the folder, empty; if another has it, that is an Error.
    Staging(FileSystem& files, const std::filesystem::path& directory);
    Staging(const Staging&) = delete;
    /// Removes the folder, unless it is complete and not yet in place.
    ~Staging();

    /// Where the new tables go, under the names that they will have in the directory.
    std::filesystem::path tables() const;
    void markComplete();
    void moveIntoPlace();

private:
    Staging(FileSystem& files, const std::filesystem::path& directory, std::unique_ptr<File> lock);

    FileSystem& files_;
    std::filesystem::path directory_;
    std::unique_ptr<File> lock_;
};

} // namespace quorvane::table
