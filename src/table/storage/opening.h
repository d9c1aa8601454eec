#pragma once

#include "table/storage/store.h"

namespace quorvane::table {

/// Where a table is: the directory whose replacements cover it, and its file from there.
struct Location {
    std::filesystem::path directory;
    std::filesystem::path file;

    static Location of(const std::filesystem::path& file) { return {file.parent_path(), file.filename()}; }
};

/// Opens the .dbf and takes its lock_bytes::open, whatever the file holds. Null when another handle stands in the way.
std::unique_ptr<File> claim(FileSystem& files, const Location& location, LockMode mode,
                            FileSystem::IfMissing ifMissing = FileSystem::IfMissing::Fail);

/// Null when another handle stands in the way. `declared` may be null.
std::shared_ptr<Store> openStore(FileSystem& files, const Location& location, LockMode mode, const Schema* declared);

/// Writes the files of a table without rows or tags.
void createFiles(FileSystem& files, const Location& location, const Layout& layout);

} // namespace quorvane::table
