/*
 * Keeps one handle in step with the table on disk and makes its changes whole or not at all.
 * holdWriter takes the writer's lock, undoes cut-off changes until catchUp accepts the stamp on
 * the disk, and then sees to the index; change relies on that lock and writes under a journal.
 * Both catchUp and change drop adopted_ early and set it again at the end, so a failure makes the
 * next use start from the disk.
 */
#include "table/storage/store.h"

#include "table/file_names.h"

namespace quorvane::table {

Store::Store(FileSystem& files, std::unique_ptr<File> dbf, LockMode mode, const Schema* declared)
    : files_(files), dbf_(std::move(dbf)), mode_(mode), header_(Header::read(*dbf_)) {
    if (!declared)
        return;
    if (layout() != *declared)
        throw Error(Error::Kind::Mismatch, dbf_->path(), "sus columnas no son las de esta tabla");
    header_.layout = *declared; // shared with the declaration, so that telling a row of it is one comparison
    declaredTags_ = declared->tags();
}

Store::~Store() {
    if (usedJournal_)
        ifPossible([&] {
            const auto writer = Hold::tryFor(*dbf_, lock_bytes::writer, LockMode::Exclusive);
            // An armed journal is what a cut-off change is undone from, so it must outlive this
            // handle.
            if (writer && !Journal::armed(files_, dbf_->path()))
                files_.remove(Journal::pathFor(dbf_->path()));
        });
}

MemoFile& Store::memos() {
    if (!memos_)
        memos_.emplace(files_.open(companionOf(dbf_->path(), ".fpt"), FileSystem::IfMissing::Fail));
    return *memos_;
}

std::shared_ptr<void> Store::holdWriter(Need need) {
    // Members die in reverse order, so the lock is released before the last reference to the
    // Store, whose file it uses, can go.
    struct Writer {
        std::shared_ptr<Store> store;
        Hold hold;
    };
    std::shared_ptr<void> writer = writer_.lock();
    const bool nested = writer != nullptr;
    if (!nested)
        writer_ = writer = std::make_shared<Writer>(
            Writer{shared_from_this(), Hold::waitFor(*dbf_, lock_bytes::writer, LockMode::Exclusive)});

    // A nested call relies on the stamp its outer holder adopted, unless a change failed in
    // between and left adopted_ false.
    if (!(nested && adopted_))
        while (!catchUp())
            undoCutOffChange();
    if (!ready(need)) {
        buildIndex();
        readIndex();
    }
    return writer;
}

std::shared_ptr<void> Store::beginChange(Need need) {
    if (!changing_.expired())
        throw Error(Error::Kind::InUse, dbf_->path());
    // Wrapped in a pointer of its own: the writer's hold may be shared with nested holders, and
    // watching that would report a change after its maker is gone.
    const auto changing = std::make_shared<std::shared_ptr<void>>(holdWriter(need));
    changing_ = changing;
    return changing;
}

void Store::change(const Change& change) {
    Stamp after = change.after;
    after.turn = stamp_.turn + 1;
    std::vector<Patch> stamping = after.patches(*dbf_);
    stamping.push_back({header_.endOf(after.count), std::string(Header::endMark)});

    adopted_ = false;
    usedJournal_ = true;
    Journal journal(files_, *dbf_, change.index, change.group);
    change.preserve(journal);
    for (const Patch& patch : stamping)
        journal.preserve(Journal::Target::Table, patch.offset, patch.bytes.size());

    const Hold gate = Hold::waitFor(*dbf_, lock_bytes::gate, LockMode::Exclusive);
    try {
        journal.arm();
        // Raised before any visible byte is touched, say from 7 to 8, so that a lockless reader
        // that saw half the writing finds its 7 outdated and reads again.
        after.writeTurn(*dbf_);
        change.write();
        for (const Patch& patch : stamping)
            dbf_->write(patch.offset, patch.bytes);
        dbf_->sync();
        if (change.index)
            change.index->sync();
        if (change.rest) {
            change.rest();
            // The group has taken effect, so whoever finds this journal still armed keeps the change.
            ifPossible([&] { journal.disarm(); });
        } else {
            journal.disarm();
        }
    } catch (...) {
        ifPossible([&] { Journal::undo(files_, *dbf_, change.index); });
        throw;
    }
    stamp_ = after;
    adopted_ = true;
}

bool Store::whileAlone(const std::function<void()>& work) {
    if (mode_ == LockMode::Exclusive) {
        work();
        return true;
    }
    // Not every system can turn a shared lock into an exclusive one in a single step. In between, the writer's lock
    // keeps anyone else from claiming the table for themselves.
    const auto writer = holdWriter(Need::Rows);
    const auto shareAgain = [&] {
        patiently(dbf_->path(), [&] { return dbf_->tryLock(lock_bytes::open, LockMode::Shared); });
    };
    dbf_->unlock(lock_bytes::open);
    bool alone = false;
    try {
        // The hold ends with this block, even when work throws, so shareAgain runs after our
        // exclusive lock is gone.
        if (const auto hold = Hold::tryFor(*dbf_, lock_bytes::open, LockMode::Exclusive)) {
            alone = true;
            work();
        }
    } catch (...) {
        shareAgain();
        throw;
    }
    shareAgain();
    return alone;
}

/// Adopts the stamp on the disk; false when there is a change to undo first. The gate or the writer's lock is held.
bool Store::catchUp() {
    const bool adopted = std::exchange(adopted_, false);
    if (Journal::armed(files_, dbf_->path()))
        return false;
    // Equal stamps prove nothing if the last one was not adopted: the index in memory may be from
    // a change that failed.
    if (const Stamp now = Stamp::read(*dbf_); !adopted || now != stamp_) {
        forgetIndex();
        header_.requireRows(*dbf_, now);
        stamp_ = now;
    }
    adopted_ = true;
    return true;
}

void Store::undoCutOffChange() {
    const Hold gate = Hold::waitFor(*dbf_, lock_bytes::gate, LockMode::Exclusive);
    const std::filesystem::path cdx = companionOf(dbf_->path(), ".cdx");
    const auto index = existsIgnoringCase(cdx) ? files_.open(cdx, FileSystem::IfMissing::Fail) : nullptr;
    // Set even if another handle made the journal, so that our destructor tries to remove it.
    usedJournal_ = true;
    Journal::recover(files_, *dbf_, index.get());
}

} // namespace quorvane::table
