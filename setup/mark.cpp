#include "setup/mark.h"

#include "setup/refusal.h"
#include "table/error.h"
#include "table/file.h"
#include "text/stored.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

namespace quorvane::setup::mark {
namespace {

/// The byte that a set-up at work locks, as every lock of the project is taken, by the system's record locks.
constexpr table::ByteRange lockByte{.start = 0, .length = 1};

constexpr std::string_view said = "quorvane-setup no terminó la instalación de este directorio. Vuelva a ejecutarlo "
                                  "con el mismo directorio: quitará lo que dejó y la hará de nuevo.\n";

} // namespace

Found in(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / name;
    std::error_code unseen;
    const auto type = std::filesystem::symlink_status(file, unseen).type();
    if (type == std::filesystem::file_type::not_found)
        return Found::None;
    if (type != std::filesystem::file_type::regular)
        return Found::Foreign;
    std::ifstream reading(file, std::ios::binary);
    const std::string content(std::istreambuf_iterator<char>(reading), {});
    if (!reading.eof() && reading.fail())
        return Found::Foreign;
    if (content == said)
        return Found::Whole;
    // A power cut may leave the blocks of a file that was being written unwritten, as zeros.
    const bool begun = content.size() < said.size() &&
                       (said.starts_with(content) || std::ranges::all_of(content, [](char byte) { return byte == 0; }));
    return begun ? Found::Begun : Found::Foreign;
}

void put(const std::filesystem::path& directory) {
    const auto file = table::systemFiles().open(directory / name, table::FileSystem::IfMissing::Create);
    file->write(0, said);
    file->sync();
    table::systemFiles().syncDirectory(directory);
}

void remove(const std::filesystem::path& directory) {
    table::systemFiles().remove(directory / name);
    table::systemFiles().syncDirectory(directory);
}

bool held(const std::filesystem::path& directory) {
    try {
        // Shared, which a file opened for reading alone takes too, and which the set-up at work holds out.
        const auto file = table::systemFiles().open(directory / name, table::FileSystem::IfMissing::Fail);
        return !file->tryLock(lockByte, table::LockMode::Shared);
    } catch (const table::Error&) {
        return false; // gone, or not this login's to open, which the directory then tells
    }
}

std::unique_ptr<Hold> Hold::take(const std::filesystem::path& directory) {
    // A set-up that ends takes its mark out while it holds it: one that opened it meanwhile holds a file without a
    // name, and opens it again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::error_code unseen;
        const bool made =
            std::filesystem::symlink_status(directory / name, unseen).type() == std::filesystem::file_type::not_found;
        auto file = table::systemFiles().open(directory / name, table::FileSystem::IfMissing::Create);
        if (!file->writable())
            throw Refusal("No se puede escribir en " + text::fromPath(directory / name));
        if (!file->tryLock(lockByte, table::LockMode::Exclusive))
            return nullptr;
        if (file->stillNamed()) {
            if (made)
                table::systemFiles().syncDirectory(directory);
            return std::unique_ptr<Hold>(new Hold(directory, std::move(file), made));
        }
    }
    return nullptr;
}

void Hold::write() {
    file_->write(0, said);
    file_->sync();
    table::systemFiles().syncDirectory(directory_);
}

void Hold::remove() {
    mark::remove(directory_);
}

} // namespace quorvane::setup::mark
