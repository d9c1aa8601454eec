#include "exchange/scratch_file.h"

#include "table/error.h"

namespace quorvane::exchange {

using IfMissing = table::FileSystem::IfMissing;

ScratchFile::ScratchFile(std::filesystem::path path, table::FileSystem& files) : path_(std::move(path)), files_(files) {
    files_.remove(path_);
    file_ = files_.open(path_, IfMissing::Create);
}

ScratchFile::~ScratchFile() {
    file_.reset();
    try {
        if (!kept_)
            files_.remove(path_);
    } catch (const table::Error&) {
        // The failure that brought us here is the one to report, and the next attempt removes the file.
    }
}

void ScratchFile::copyFrom(const std::filesystem::path& source) {
    const auto from = files_.open(source, IfMissing::Fail);
    std::string block(1 << 20, '\0');
    for (std::uint64_t offset = 0; const std::size_t size = from->read(offset, block); offset += size)
        file_->write(offset, {block.data(), size});
}

void ScratchFile::keepAs(const std::filesystem::path& target) {
    file_->sync();
    file_.reset();
    files_.rename(path_, target);
    kept_ = true;
    files_.syncDirectory(target.parent_path());
}

} // namespace quorvane::exchange
