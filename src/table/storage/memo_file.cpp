#include "table/storage/memo_file.h"

#include "table/cells.h"
#include "table/storage/bytes.h"

#include <algorithm>

namespace quorvane::table {
namespace {

constexpr std::size_t headerSize = 512, blockSizeAt = 6, ownBlockSize = 64;
constexpr std::size_t prefixSize = 8; // the kind of memo, then its length
constexpr std::uint64_t textKind = 1, lastKind = 2;
constexpr std::size_t binaryCell = 4;

} // namespace

MemoFile::MemoFile(std::unique_ptr<File> file)
    : file_(std::move(file)), blockSize_(getBig(&readExactly(*file_, 0, headerSize)[blockSizeAt], 2)) {
    if (blockSize_ == 0)
        throw Error(Error::Kind::Damaged, file_->path(), "su cabecera no es válida");
}

void MemoFile::format(File& file) {
    std::string header = big(4, headerSize / ownBlockSize) + big(4, ownBlockSize);
    header.resize(headerSize);
    file.write(0, header);
    file.sync();
}

std::string MemoFile::read(std::string_view cell) {
    const auto block = cell.size() == binaryCell ? std::optional<std::int64_t>(getLittle(cell.data(), binaryCell))
                                                 : parseInteger(cell);
    if (block == 0)
        return {};
    if (block && *block > 0 && *block * blockSize_ >= headerSize) {
        const std::uint64_t start = *block * blockSize_ + prefixSize;
        const std::string prefix = readExactly(*file_, start - prefixSize, prefixSize);
        const std::uint64_t length = getBig(&prefix[4], 4);
        if (getBig(prefix.data(), 4) <= lastKind && start + length <= file_->size())
            return readExactly(*file_, start, length);
    }
    throw Error(Error::Kind::Damaged, file_->path(), "falta el texto de un registro");
}

std::string MemoFile::add(const Column& column, std::string_view text) {
    std::uint64_t block = 0;
    if (!text.empty()) {
        // Whatever the header says, nothing that is already in the file is written over. A header that counts more
        // blocks than the file holds, the last one cut short, is garbled or of a file cut off: going by it would
        // stretch the file towards its limit, and going by the size would give new texts the blocks of lost ones.
        const std::uint64_t stored = blocksFor(file_->size());
        block = getBig(readExactly(*file_, 0, 4).data(), 4);
        if (block > stored + 1)
            throw Error(Error::Kind::Damaged, file_->path(), "su cabecera no es válida");
        block = std::max(block, stored);
        std::string bytes = big(4, textKind) + big(4, text.size()) + std::string(text);
        bytes.resize(blocksFor(bytes.size()) * blockSize_);
        requireBelowLimit(*file_, block * blockSize_ + bytes.size());
        file_->write(block * blockSize_, bytes);
        counted_ = block + blocksFor(bytes.size());
    }
    if (column.width() == binaryCell)
        return little(binaryCell, block);
    const std::string digits = block == 0 ? "" : std::to_string(block);
    return std::string(column.width() - digits.size(), ' ') + digits;
}

void MemoFile::confirm() {
    if (counted_ == 0)
        return;
    file_->sync();
    file_->write(0, big(4, counted_));
    file_->sync();
    counted_ = 0;
}

void MemoFile::clear() {
    // The header first, and on the disk, so that it never counts blocks that the file has lost.
    file_->write(0, big(4, blocksFor(headerSize)));
    file_->sync();
    file_->resize(headerSize);
    counted_ = 0;
}

} // namespace quorvane::table
