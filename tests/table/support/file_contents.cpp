/*
 * Moves whole files between disk and memory as raw bytes, singly or as a snapshot of a directory
 * that can be compared or put back. Snapshots go through the same reading and writing as single
 * files.
 */
#include "tests/table/support/file_contents.h"

#include <fstream>
#include <random>

namespace quorvane::table {
namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Opened for reading as well as writing, because writing alone would empty the file; the bytes
// around the patch stay.
void overwrite(const fs::path& file, std::size_t offset, std::string_view bytes) {
    std::fstream(file, std::ios::binary | std::ios::in | std::ios::out).seekp(offset) << bytes;
}

Snapshot snapshotOf(const fs::path& directory) {
    Snapshot snapshot;
    for (const auto& entry : fs::recursive_directory_iterator(directory))
        if (entry.is_regular_file())
            snapshot[entry.path().lexically_relative(directory)] = contentsOf(entry.path());
    return snapshot;
}

void restore(const fs::path& directory, const Snapshot& snapshot) {
    fs::remove_all(directory);
    for (const auto& [name, bytes] : snapshot) {
        fs::create_directories((directory / name).parent_path());
        writeFile(directory / name, bytes);
    }
}

TemporaryDirectory::TemporaryDirectory() {
    std::random_device random;
    // create_directory gives false for a name already taken, so another is drawn and no existing
    // directory is shared.
    do
        path_ = fs::temp_directory_path() / ("quorvane-" + std::to_string(random()));
    while (!fs::create_directory(path_));
}

TemporaryDirectory::~TemporaryDirectory() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace quorvane::table
