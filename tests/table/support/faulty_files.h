#pragma once

#include "table/file.h"

#include <functional>
#include <map>
#include <random>
#include <vector>

namespace quorvane::table {

/// Real files, of which the n-th write, resize, sync, rename or removal goes wrong. A write that goes wrong has
/// written half of its bytes.
class FaultyFiles final : public FileSystem {
public:
    enum class Fault {
        Failure,  ///< that one operation reports a full disk
        Kill,     ///< neither it nor any later one is done
        PowerCut, ///< a kill, to be followed by loseUnsyncedWrites()
        Exit,     ///< the process ends on the spot, with exitStatus
    };
    /// Not 1, with which a sanitizer ends a process that it caught, so that its finding is not taken for the exit.
    static constexpr int exitStatus = 7;

    /// Operations count from the next one, which is 1.
    void plan(Fault fault, int operation);
    bool struck() const { return struck_; }
    int syncs() const { return syncs_; }
    /// Of the writes that each file has had since its last sync, keeps some and undoes the others.
    void loseUnsyncedWrites(std::mt19937& random);

    std::unique_ptr<File> open(const std::filesystem::path& path, IfMissing ifMissing) override;
    void rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void remove(const std::filesystem::path& path) override;
    void syncDirectory(const std::filesystem::path& directory) override;
    std::uint64_t available(const std::filesystem::path& directory) override;
    bool sameDisk(const std::filesystem::path& one, const std::filesystem::path& other) override {
        return systemFiles().sameDisk(one, other);
    }

private:
    class FaultyFile;
    using Write = std::function<void(std::string& contents)>;
    struct Unsynced {
        std::string onDisk;
        std::vector<Write> writes;
    };

    void operate(const std::filesystem::path& path, const std::function<void()>& doHalf = {});
    void remember(const std::filesystem::path& path, Write write);

    Fault fault_ = Fault::Failure;
    int countdown_ = 0;
    bool struck_ = false;
    int syncs_ = 0;
    std::map<std::filesystem::path, Unsynced> unsynced_;
};

} // namespace quorvane::table
