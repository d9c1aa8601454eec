#include "exchange/zip/source.h"

#include <utility>

namespace quorvane::exchange {

ZipSource::ZipSource(table::File& file, Meter* meter) : file_(file), meter_(meter) {
    zip_error_init(&error_);
}

zip_source_t* ZipSource::create() {
    zip_source_t* source = zip_source_function_create(callback, this, nullptr);
    if (!source)
        throw std::bad_alloc();
    return source;
}

ZipHandle ZipSource::open(int flags) {
    zip_source_t* source = create();
    ZipHandle archive(zip_open_from_source(source, flags, nullptr), zip_discard);
    if (!archive)
        zip_source_free(source);
    rethrow();
    return archive;
}

void ZipSource::rethrow() {
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

zip_int64_t ZipSource::callback(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) noexcept {
    auto& source = *static_cast<ZipSource*>(self);
    try {
        return source.run(command, data, size);
    } catch (...) {
        source.failure_ = std::current_exception();
        zip_error_set(&source.error_, ZIP_ER_INTERNAL, 0);
        return -1;
    }
}

// A file is either read or written, never both, so one offset serves.
zip_int64_t ZipSource::run(zip_source_cmd_t command, void* data, zip_uint64_t size) {
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_BEGIN_WRITE:
        offset_ = 0;
        return 0;
    case ZIP_SOURCE_READ:
        return read(data, size);
    case ZIP_SOURCE_WRITE:
        file_.write(offset_, {static_cast<const char*>(data), size});
        offset_ += size;
        return size;
    case ZIP_SOURCE_SEEK:
    case ZIP_SOURCE_SEEK_WRITE:
        return seek(data, size);
    case ZIP_SOURCE_TELL:
    case ZIP_SOURCE_TELL_WRITE:
        return offset_;
    case ZIP_SOURCE_STAT:
        return describe(*static_cast<zip_stat_t*>(data));
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&error_, data, size);
    default:
        // Closing, keeping and removing the file are its owner's business.
        return 0;
    }
}

zip_int64_t ZipSource::read(void* data, zip_uint64_t size) {
    const std::size_t got = file_.read(offset_, {static_cast<char*>(data), size});
    offset_ += got;
    if (meter_)
        meter_->advance(got);
    return got;
}

zip_int64_t ZipSource::seek(void* data, zip_uint64_t size) {
    const zip_int64_t offset = zip_source_seek_compute_offset(offset_, file_.size(), data, size, &error_);
    if (offset < 0)
        return -1;
    offset_ = offset;
    return 0;
}

zip_int64_t ZipSource::describe(zip_stat_t& stat) {
    stat.size = file_.size();
    stat.valid |= ZIP_STAT_SIZE;
    return sizeof stat;
}

} // namespace quorvane::exchange
