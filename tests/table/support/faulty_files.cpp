/*
 * Wraps the real file system so that a test can make one chosen operation fail, as an error, a
 * power cut or the end of the process. Files opened here forward to real ones, but whatever
 * changes a file or directory first passes through operate, which counts down to the planned
 * operation. For a power cut, the contents before the first unsynced change and the writes since
 * are kept as well, so that loseUnsyncedWrites can rebuild each file with some of them missing.
 * Reads and locks are not counted.
 */
#include "tests/table/support/faulty_files.h"

#include "table/error.h"
#include "tests/table/support/file_contents.h"

namespace quorvane::table {
namespace fs = std::filesystem;

class FaultyFiles::FaultyFile final : public File {
public:
    FaultyFile(FaultyFiles& files, std::unique_ptr<File> real) : files_(files), real_(std::move(real)) {}

    void write(std::uint64_t offset, std::string_view bytes) override {
        // If the fault strikes here, half the bytes are written first: a write of 10 leaves 5.
        // Otherwise the whole write follows.
        files_.operate(path(), [&] { put(offset, bytes.substr(0, bytes.size() / 2)); });
        put(offset, bytes);
    }
    void resize(std::uint64_t size) override {
        files_.operate(path());
        // Has to come before the real change, because the first call copies the file as it stands.
        files_.remember(path(), [size](std::string& contents) { contents.resize(size); });
        real_->resize(size);
    }
    void sync() override {
        files_.operate(path());
        // What is synced can no longer be lost; the next change starts from a new copy.
        files_.unsynced_.erase(path());
        ++files_.syncs_;
    }

    const fs::path& path() const override { return real_->path(); }
    std::uint64_t size() override { return real_->size(); }
    std::size_t read(std::uint64_t offset, std::span<char> into) override { return real_->read(offset, into); }
    bool tryLock(ByteRange range, LockMode mode) override { return real_->tryLock(range, mode); }
    void unlock(ByteRange range) noexcept override { real_->unlock(range); }
    bool stillNamed() override { return real_->stillNamed(); }
    bool writable() const override { return real_->writable(); }

private:
    void put(std::uint64_t offset, std::string_view bytes) {
        // Keeps its own copy of the bytes, since the caller's view may be gone when the write is
        // replayed.
        files_.remember(path(), [offset, kept = std::string(bytes)](std::string& contents) {
            // Grows the contents but never shortens them; a gap left by a lost write is filled
            // with zeros.
            contents.resize(std::max<std::size_t>(contents.size(), offset + kept.size()));
            contents.replace(offset, kept.size(), kept);
        });
        real_->write(offset, bytes);
    }

    // The files object must outlive every file that it opened.
    FaultyFiles& files_;
    std::unique_ptr<File> real_;
};

// Operation 1 is the next one counted. With 0 the countdown goes straight to -1 and nothing
// strikes.
void FaultyFiles::plan(Fault fault, int operation) {
    fault_ = fault;
    countdown_ = operation;
    struck_ = false;
}

void FaultyFiles::loseUnsyncedWrites(std::mt19937& random) {
    for (auto& [path, file] : unsynced_) {
        // Writes are replayed in order, but each survives by its own coin toss, so a later one may
        // reach the disk without an earlier one.
        for (const Write& write : file.writes)
            if (random() % 2 == 0)
                write(file.onDisk);
        writeFile(path, file.onDisk);
    }
    unsynced_.clear();
}

std::unique_ptr<File> FaultyFiles::open(const fs::path& path, IfMissing ifMissing) {
    if (ifMissing == IfMissing::Create)
        operate(path);
    return std::make_unique<FaultyFile>(*this, systemFiles().open(path, ifMissing));
}

void FaultyFiles::rename(const fs::path& from, const fs::path& to) {
    operate(to);
    systemFiles().rename(from, to);
    // Unsynced writes belong to the file, not to its name, so they move along.
    if (auto moved = unsynced_.extract(from))
        unsynced_[to] = std::move(moved.mapped());
}

void FaultyFiles::remove(const fs::path& path) {
    operate(path);
    systemFiles().remove(path);
    unsynced_.erase(path);
}

void FaultyFiles::syncDirectory(const fs::path& directory) {
    operate(directory);
}

std::uint64_t FaultyFiles::available(const fs::path& directory) {
    return systemFiles().available(directory);
}

void FaultyFiles::operate(const fs::path& path, const std::function<void()>& doHalf) {
    const bool now = --countdown_ == 0;
    struck_ = struck_ || now;
    if (now && doHalf)
        doHalf();
    // Leaves without running destructors or flushing streams, much as a killed process would.
    if (now && fault_ == Fault::Exit)
        std::_Exit(exitStatus);
    // A plain failure hits one operation and later ones work again. After a power cut, every
    // further operation throws too.
    if (now || (struck_ && fault_ != Fault::Failure))
        throw Error(Error::Kind::Full, path);
}

void FaultyFiles::remember(const fs::path& path, Write write) {
    if (fault_ != Fault::PowerCut)
        return;
    if (!unsynced_.contains(path))
        unsynced_[path].onDisk = contentsOf(path);
    unsynced_[path].writes.push_back(std::move(write));
}

} // namespace quorvane::table
