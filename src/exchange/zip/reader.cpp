#include "exchange/zip/reader.h"

#include "table/table.h"
#include "text/text.h"

#include <array>
#include <list>
#include <set>

namespace quorvane::exchange {
namespace {

constexpr std::size_t blockSize = 256 * 1024;
constexpr std::size_t tableHeaderSize = 32;

bool isPlainFile(zip_t* archive, zip_uint64_t entry) {
    constexpr zip_uint32_t kindBits = 0170000;
    constexpr zip_uint32_t plainFile = 0100000;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, entry, 0, &system, &attributes);
    const zip_uint32_t kind = attributes >> 16 & kindBits;
    return system != ZIP_OPSYS_UNIX || kind == 0 || kind == plainFile;
}

/// Checks the mark of each row that begins in a block of a table, as the blocks go by.
void checkRows(const table::DeclaredRows& rows, std::uint64_t offset, std::string_view block,
               const std::function<void(std::uint64_t record)>& unreadable) {
    const std::uint64_t end = offset + block.size();
    std::uint64_t record = offset <= rows.firstAt ? 0 : (offset - rows.firstAt + rows.rowSize - 1) / rows.rowSize;
    for (std::uint64_t at = rows.firstAt + record * rows.rowSize; record < rows.count && at < end;
         ++record, at += rows.rowSize)
        if (!table::DeclaredRows::readable(block[at - offset]))
            unreadable(record + 1);
}

/// Gathers the rows of a table as its blocks go by, so that each can be looked at whole before it is written.
class RowFeed {
public:
    RowFeed(const std::filesystem::path& target, const table::DeclaredRows& rows, const ZipReader::RowCheck& check)
        : target_(target), rows_(rows), check_(check) {}

    /// The block that begins at that offset of the table.
    void take(std::uint64_t offset, std::string_view block) {
        if (!check_)
            return;
        if (offset < rows_.firstAt) {
            const std::size_t part = std::min<std::uint64_t>(rows_.firstAt - offset, block.size());
            head_.append(block.substr(0, part));
            block.remove_prefix(part);
            if (head_.size() < rows_.firstAt)
                return;
            layout_.emplace(table::declaredLayout(head_, target_));
        }
        while (!block.empty() && record_ < rows_.count) {
            if (unfinished_.empty() && block.size() >= rows_.rowSize) {
                show(block.substr(0, rows_.rowSize));
                block.remove_prefix(rows_.rowSize);
                continue;
            }
            const std::size_t part = std::min<std::uint64_t>(rows_.rowSize - unfinished_.size(), block.size());
            unfinished_.append(block.substr(0, part));
            block.remove_prefix(part);
            if (unfinished_.size() == rows_.rowSize) {
                show(unfinished_);
                unfinished_.clear();
            }
        }
    }

private:
    void show(std::string_view row) { check_(target_, table::RowView(*layout_, row.data(), ++record_, nullptr)); }

    const std::filesystem::path& target_;
    const table::DeclaredRows& rows_;
    const ZipReader::RowCheck& check_;
    std::string head_;
    std::optional<table::Layout> layout_;
    std::string unfinished_; ///< the first bytes of a row that the next block ends
    table::RecordNumber record_ = 0;
};

} // namespace

ZipReader::ZipReader(const std::filesystem::path& archive, table::FileSystem& files)
    : files_(files), file_(files.open(archive, table::FileSystem::IfMissing::Fail)), source_(*file_),
      archive_(source_.open(ZIP_RDONLY)) {
    if (!archive_)
        damaged("no es un archivo ZIP completo");
    refuseTwins();
}

// Which of two would be read is a choice that another program makes otherwise.
void ZipReader::refuseTwins() {
    std::set<std::string> names;
    for (zip_int64_t entry = 0; entry < zip_get_num_entries(handle(), 0); ++entry)
        if (const char* name = zip_get_name(handle(), entry, ZIP_FL_ENC_RAW))
            if (!names.insert(table::toUpper(name)).second)
                damaged("contiene dos veces " + std::string(name));
}

std::optional<zip_uint64_t> ZipReader::find(const std::string& name) const {
    const zip_int64_t entry = zip_name_locate(handle(), name.c_str(), ZIP_FL_NOCASE | ZIP_FL_ENC_RAW);
    if (entry < 0 || !isPlainFile(handle(), entry))
        return std::nullopt;
    return entry;
}

std::uint64_t ZipReader::claimedSize(const std::string& name) const {
    zip_stat_t stat;
    const auto entry = find(name);
    return entry && zip_stat_index(handle(), *entry, 0, &stat) == 0 ? stat.size : 0;
}

void ZipReader::extractTables(const std::vector<std::filesystem::path>& targets, const Progress& progress) {
    extractTables(targets, progress, unpacking(targets),
                  "Desempaquetar " + text::fromPath(file_->path().filename()).toStdString());
}

void ZipReader::extractTables(const std::vector<std::filesystem::path>& targets, const Progress& progress,
                              const Room& room, const std::string& work, const RowCheck& checkRow) {
    std::uint64_t total = 0;
    for (const auto& target : targets) {
        checkNotArchive(target);
        total += claimedSize(target.filename().string());
    }
    room.check(work);
    Meter meter(progress, Stage::Unpacking, total);
    std::list<ScratchFile> unpacked;
    for (const auto& target : targets)
        extractTable(unpacked.emplace_back(target, files_), meter, checkRow);
    for (ScratchFile& table : unpacked)
        table.keep();
}

void ZipReader::checkNotArchive(const std::filesystem::path& target) const {
    if (std::error_code absent; std::filesystem::equivalent(target, file_->path(), absent))
        throw Stopped("El archivo " + text::fromPath(file_->path()).toStdString() +
                      "\n lleva el nombre de una tabla que contiene y está en la carpeta " +
                      text::fromPath(target.parent_path().filename()).toStdString() +
                      ",\n donde la tabla se escribiría sobre él. Cópielo a otra carpeta.");
}

/// Nothing when the entry does not begin as a table: its unpacking then refuses it, for what it is.
std::optional<table::DeclaredRows> ZipReader::declared(const std::string& name) {
    const auto entry = find(name);
    if (!entry)
        return std::nullopt;
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> content(zip_fopen_index(handle(), *entry, 0), zip_fclose);
    std::array<char, tableHeaderSize> header{};
    if (!content || zip_fread(content.get(), header.data(), header.size()) != std::ssize(header)) {
        source_.rethrow();
        return std::nullopt;
    }
    return table::declaredRows({header.data(), header.size()});
}

// A table fills the disk as it is unpacked, up to the first row that its checks refuse. Its header says how large it
// may grow, and the unpacking never lets it grow past that.
Room ZipReader::unpacking(const std::vector<std::filesystem::path>& targets) {
    Room room(files_);
    for (const auto& target : targets)
        if (const auto rows = declared(target.filename().string()))
            room.take(target.parent_path(), rows->size());
    return room;
}

std::uint64_t ZipReader::declaredRows(const std::string& name) {
    const auto rows = declared(name);
    return rows ? rows->count : 0;
}

void ZipReader::extractTable(ScratchFile& unpacked, Meter& meter, const RowCheck& checkRow) {
    const std::string name = unpacked.file().path().filename().string();
    std::optional<table::DeclaredRows> rows;
    std::optional<RowFeed> feed;
    std::uint64_t written = 0;
    read(name, [&](std::string_view block) {
        if (written == 0 && block.size() >= tableHeaderSize)
            rows = table::declaredRows(block.substr(0, tableHeaderSize));
        if (!rows)
            damaged(name + " no es una tabla");
        if (std::max(claimedSize(name), written + block.size()) > rows->size())
            damaged(name + " contiene más datos que los que declara");
        // Before the block is written, so that rows that cannot be read, or that are refused, never fill the disk.
        checkRows(*rows, written, block, [&](std::uint64_t record) {
            damaged("el registro " + std::to_string(record) + " de " + name + " es ilegible");
        });
        if (!feed)
            feed.emplace(unpacked.file().path(), *rows, checkRow);
        feed->take(written, block);
        unpacked.file().write(written, block);
        written += block.size();
        meter.advance(block.size());
    });
}

void ZipReader::verify(const std::string& name, Meter& meter) {
    read(name, [&](std::string_view block) { meter.advance(block.size()); });
}

// libzip compares the checksum only when it is asked for what lies past the last byte.
void ZipReader::read(const std::string& name, const std::function<void(std::string_view)>& take) {
    const auto entry = find(name);
    if (!entry)
        damaged("no contiene " + name);
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> content(zip_fopen_index(handle(), *entry, 0), zip_fclose);
    if (!content)
        damaged(name + " tiene clave o no se puede descomprimir");

    std::string block(blockSize, '\0');
    while (const zip_int64_t size = zip_fread(content.get(), block.data(), block.size())) {
        if (size < 0)
            damaged(name + " no supera la verificación");
        take({block.data(), static_cast<std::size_t>(size)});
    }
}

void ZipReader::damaged(const std::string& detail) {
    source_.rethrow();
    throw table::Error(table::Error::Kind::Damaged, file_->path(), detail);
}

} // namespace quorvane::exchange
