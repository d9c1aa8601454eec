#pragma once

#include "table/index/index.h"
#include "table/schema.h"
#include "table/storage/holds.h"
#include "table/storage/journal.h"
#include "table/storage/memo_file.h"

namespace quorvane::table {

/// The files of one handle, and the rules by which handles share them.
///
/// 1. Only the holder of the writer's lock changes anything. Before it does, it undoes any change that was cut off.
/// 2. Whatever a reader can see is changed only inside change(): behind the gate, under an armed journal, and after
///    the stamp's turn has been raised. (Rows beyond the count, new memos and the trees of an unsealed index are
///    nothing that a reader can see.)
/// 3. A handle adopts a stamp only while no change is under way and no journal is armed.
/// 4. So a read is sound if the stamp on the disk is still the adopted one after it, and needs no lock. If it is
///    not, the handle catches up and reads again.
class Store : public std::enable_shared_from_this<Store> {
public:
    /// What must be sound for the work at hand.
    enum class Need { Rows, Index, WritableIndex };

    /// `dbf` comes with its lock on lock_bytes::open taken, in that mode. `declared` may be null.
    Store(FileSystem& files, std::unique_ptr<File> dbf, LockMode mode, const Schema* declared);
    ~Store();

    FileSystem& files() const { return files_; }
    File& dbf() const { return *dbf_; }
    const Header& header() const { return header_; }
    const Layout& layout() const { return header_.layout; }
    MemoFile& memos();

    /// Gives what `reading` makes of the table as it is now. It may be run more than once, and must change nothing.
    template <typename Reading>
    auto read(Need need, Reading reading);
    /// These two are for a reading, or for the holder of the writer's lock. The index is null when there is none.
    const Stamp& stamp() const { return stamp_; }
    Index* index() const { return index_.get(); }

    /// Takes the writer's lock, for as long as the result lives, and brings the handle up to date. It may be nested.
    [[nodiscard]] std::shared_ptr<void> holdWriter(Need need);
    /// The same for one who will make a change; there is one at a time on a handle.
    [[nodiscard]] std::shared_ptr<void> beginChange(Need need);

    /// A change to the files: what it will write over, and then the writing.
    struct Change {
        Stamp after;
        File* index = nullptr;
        std::function<void(Journal&)> preserve;
        std::function<void()> write;
        /// For one of the changes of a JournalGroup: its file, and the changes of the tables after this one, which
        /// end by disarming it. They are made while this one's journal is armed and its gate shut.
        std::filesystem::path group;
        std::function<void()> rest;
    };
    /// Makes it whole or not at all. When it returns, the change is on the disk.
    void change(const Change& change);
    /// Builds the index with these tags, the declared ones and those that it has.
    void buildIndex(const std::vector<Tag>& tags = {});
    void forgetIndex();

    /// Runs `work` with the table open to this handle alone. False when another has it open.
    [[nodiscard]] bool whileAlone(const std::function<void()>& work);

    /// The locks that this handle holds; the system does not set a handle's own locks against it.
    std::set<RecordNumber> lockedRows;
    bool tableLocked = false;

private:
    bool unchanged() const { return Stamp::read(*dbf_) == stamp_; }
    bool catchUp();
    void undoCutOffChange();
    bool ready(Need need);
    void readIndex();
    std::vector<Tag> tagsToBuild(const std::vector<Tag>& asked);

    FileSystem& files_;
    std::unique_ptr<File> dbf_;
    LockMode mode_;
    Header header_;
    std::vector<Tag> declaredTags_;
    std::optional<MemoFile> memos_;

    Stamp stamp_;
    bool adopted_ = false;
    std::unique_ptr<Index> index_;
    bool indexRead_ = false;
    bool indexCurrent_ = false;

    std::weak_ptr<void> writer_;
    std::weak_ptr<void> changing_;
    bool usedJournal_ = false;
};

template <typename Reading>
auto Store::read(Need need, Reading reading) {
    if (writer_.expired()) {
        try {
            if (adopted_ && ready(need))
                if (auto result = reading(); unchanged())
                    return result;
        } catch (const Error&) {
            if (unchanged()) // otherwise it only tripped over a change that was being made
                throw;
        }
        const Hold gate = Hold::waitFor(*dbf_, lock_bytes::gate, LockMode::Shared);
        if (catchUp() && ready(need))
            return reading();
    }
    const auto writer = holdWriter(need);
    return reading();
}

} // namespace quorvane::table
