#include "setup/mark.h"

#include "table/file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

namespace quorvane::setup::mark {
namespace {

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

} // namespace quorvane::setup::mark
