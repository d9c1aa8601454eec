#include "exchange/zip/writer.h"

#include "exchange/zip/reader.h"
#include "table/error.h"

#include <list>

namespace quorvane::exchange {
namespace {

using Path = std::filesystem::path;

constexpr zip_uint32_t compressionLevel = 5;
/// A plain file that its owner may change and anyone may read, as the upper half of the attributes says it.
constexpr zip_uint32_t plainFileAttributes = 0100644U << 16;

/// Null when there is none, or one too damaged to have anything worth carrying over.
std::unique_ptr<ZipReader> openEarlier(const Path& archive, table::FileSystem& files) {
    try {
        return std::make_unique<ZipReader>(archive, files);
    } catch (const table::Error& error) {
        if (error.kind() != table::Error::Kind::Missing && error.kind() != table::Error::Kind::Damaged)
            throw;
        return nullptr;
    }
}

/// The new entry, or a negative number.
zip_int64_t add(zip_t* archive, const char* name, zip_source_t* content) {
    const zip_int64_t entry = content ? zip_file_add(archive, name, content, 0) : -1;
    if (entry < 0)
        zip_source_free(content);
    return entry;
}

bool addFile(zip_t* archive, const Path& file, ZipSource& content) {
    const zip_int64_t entry = add(archive, file.filename().string().c_str(), content.create());
    return entry >= 0 && zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, compressionLevel) == 0 &&
           zip_file_set_external_attributes(archive, entry, 0, ZIP_OPSYS_UNIX, plainFileAttributes) == 0;
}

bool carryOver(zip_t* archive, zip_t* earlier) {
    for (zip_int64_t entry = 0; entry < zip_get_num_entries(earlier, 0); ++entry) {
        const char* name = zip_get_name(earlier, entry, 0);
        if (name && zip_name_locate(archive, name, ZIP_FL_NOCASE) < 0 &&
            add(archive, name, zip_source_zip(archive, earlier, entry, 0, 0, -1)) < 0)
            return false;
    }
    return true;
}

} // namespace

ZipWriter::ZipWriter(Path archive, const std::vector<Path>& contents, table::FileSystem& files,
                     const Progress& progress)
    : archive_(std::move(archive)), files_(files), draft_(Path(archive_) += ".tmp", files) {
    compress(contents, progress);
    readBack(contents, progress);
}

void ZipWriter::compress(const std::vector<Path>& contents, const Progress& progress) {
    std::vector<std::unique_ptr<table::File>> opened;
    for (const Path& content : contents)
        contentSize_ += opened.emplace_back(files_.open(content, table::FileSystem::IfMissing::Fail))->size();
    Meter meter(progress, Stage::Compressing, contentSize_);

    const auto earlier = openEarlier(archive_, files_);
    std::list<ZipSource> sources;
    ZipHandle archive = sources.emplace_back(draft_.file()).open(ZIP_CREATE | ZIP_TRUNCATE);
    bool sound = archive != nullptr;
    for (const auto& file : opened)
        sound = sound && addFile(archive.get(), file->path(), sources.emplace_back(*file, &meter));
    sound = sound && (!earlier || carryOver(archive.get(), earlier->handle())) && zip_close(archive.get()) == 0;
    if (sound)
        std::ignore = archive.release();

    for (ZipSource& source : sources)
        source.rethrow();
    if (!sound)
        throw table::Error(table::Error::Kind::Io, archive_);
}

void ZipWriter::readBack(const std::vector<Path>& contents, const Progress& progress) {
    ZipReader written(draft_.file().path(), files_);
    Meter meter(progress, Stage::Verifying, contentSize_);
    for (const Path& content : contents)
        written.verify(content.filename().string(), meter);
}

} // namespace quorvane::exchange
