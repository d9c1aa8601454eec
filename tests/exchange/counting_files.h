/*
 * Hands each file operation on to table::systemFiles() and adds up the bytes on their way to
 * write. `open` wraps the real file in a Counted, which owns that file but only refers to the
 * CountingFiles, so the CountingFiles must outlive the files opened through it. Whether a file
 * counts is settled once, when it is opened.
 */
#pragma once

#include "table/file.h"

#include <functional>

namespace quorvane::exchange {

/// The system's files, counting the bytes written to them, or only to those in one folder. `beforeWrite`, when it is
/// set, is called before each write to any file with its path.
class CountingFiles final : public table::FileSystem {
public:
    using Path = std::filesystem::path;

    explicit CountingFiles(Path folder = {}) : folder_(std::move(folder)) {}

    // A running total that nothing here resets. Bytes written twice to one place count twice, and
    // growth through `resize` does not count.
    std::uint64_t written = 0;
    std::function<void(const Path& file)> beforeWrite;

    std::unique_ptr<table::File> open(const Path& path, IfMissing ifMissing) override {
        // The parent path must equal the folder as it is spelled: files in its subfolders are not
        // counted, nor those opened by a relative path to it. An empty folder counts them all.
        return std::make_unique<Counted>(table::systemFiles().open(path, ifMissing), *this,
                                         folder_.empty() || path.parent_path() == folder_);
    }
    void rename(const Path& from, const Path& to) override { table::systemFiles().rename(from, to); }
    void remove(const Path& path) override { table::systemFiles().remove(path); }
    void syncDirectory(const Path& directory) override { table::systemFiles().syncDirectory(directory); }
    std::uint64_t available(const Path& directory) override { return table::systemFiles().available(directory); }
    bool sameDisk(const Path& one, const Path& other) override { return table::systemFiles().sameDisk(one, other); }

private:
    class Counted final : public table::File {
    public:
        Counted(std::unique_ptr<table::File> file, CountingFiles& files, bool counted)
            : file_(std::move(file)), files_(files), counted_(counted) {}

        const Path& path() const override { return file_->path(); }
        std::uint64_t size() override { return file_->size(); }
        std::size_t read(std::uint64_t offset, std::span<char> into) override { return file_->read(offset, into); }
        void write(std::uint64_t offset, std::string_view bytes) override {
            // The hook comes first, so if it throws, the bytes are neither counted nor written.
            if (files_.beforeWrite)
                files_.beforeWrite(path());
            if (counted_)
                files_.written += bytes.size();
            file_->write(offset, bytes);
        }
        void resize(std::uint64_t size) override { file_->resize(size); }
        void sync() override { file_->sync(); }
        bool tryLock(table::ByteRange range, table::LockMode mode) override { return file_->tryLock(range, mode); }
        void unlock(table::ByteRange range) noexcept override { file_->unlock(range); }
        bool stillNamed() override { return file_->stillNamed(); }
        bool writable() const override { return file_->writable(); }

    private:
        std::unique_ptr<table::File> file_;
        CountingFiles& files_;
        bool counted_;
    };

    Path folder_;
};

} // namespace quorvane::exchange
