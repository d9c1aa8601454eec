/*
 * Writes a file under a temporary name and either removes it on destruction or leaves it, once
 * keep or keepAs has marked it as kept.
 */
#include "exchange/scratch_file.h"

#include "table/table.h"

namespace quorvane::exchange {

using IfMissing = table::FileSystem::IfMissing;

ScratchFile::ScratchFile(std::filesystem::path path, table::FileSystem& files) : path_(std::move(path)), files_(files) {
    files_.remove(path_);
    file_ = files_.open(path_, IfMissing::Create);
}

ScratchFile::~ScratchFile() {
    // Closed first, as Windows may refuse to remove a file that is still open.
    file_.reset();
    try {
        if (!kept_)
            files_.remove(path_);
    } catch (const table::Error&) {
        // The failure that brought us here is the one to report, and the next attempt removes the file.
    }
}

void ScratchFile::copyTable(const std::filesystem::path& source, const std::function<void(std::size_t)>& copied) {
    const auto from = files_.open(source, IfMissing::Fail);
    std::string block(1 << 20, '\0');
    std::uint64_t end = from->size();
    for (std::uint64_t offset = 0; offset < end; offset += block.size()) {
        const std::string_view bytes(block.data(), from->read(offset, block));
        // The first block holds the header, which can lower the end. With 3,000,000 bytes on disk
        // and 2,500,000 accounted for, two full blocks are written and then 402,848 bytes.
        if (offset == 0)
            end = std::min(end, table::accountedSize(bytes).value_or(end));
        const std::string_view kept = bytes.substr(0, end - offset);
        file_->write(offset, kept);
        copied(kept.size());
    }
}

void ScratchFile::keepAs(const std::filesystem::path& target) {
    // The contents reach the disk before the name does, so a crash cannot leave the target naming
    // unwritten data.
    file_->sync();
    file_.reset();
    files_.rename(path_, target);
    kept_ = true;
    files_.syncDirectory(target.parent_path());
}

void removeUnpacked(table::FileSystem& files, const std::vector<std::filesystem::path>& tables) noexcept {
    for (const auto& table : tables) {
        try {
            files.remove(table);
        } catch (const table::Error&) {
        }
    }
}

} // namespace quorvane::exchange
