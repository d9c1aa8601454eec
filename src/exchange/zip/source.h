#pragma once

#include "exchange/progress.h"
#include "table/file.h"

#include <zip.h>

#include <exception>

namespace quorvane::exchange {

/// An open archive, whose changes are dropped unless it is closed by hand.
using ZipHandle = std::unique_ptr<zip_t, void (*)(zip_t*)>;

/// Lends libzip one of the engine's files, so that archives fail, and are tested, as tables are. It must outlive the
/// archive that uses it.
class ZipSource {
public:
    /// `meter` counts the bytes read.
    explicit ZipSource(table::File& file, Meter* meter = nullptr);
    ZipSource(const ZipSource&) = delete;

    /// For an entry's content; the caller owns it.
    zip_source_t* create();
    /// Opens the file as an archive. Null when it is none.
    ZipHandle open(int flags);
    /// An exception cannot cross libzip: one raised under it waits here.
    void rethrow();

private:
    static zip_int64_t callback(void* self, void* data, zip_uint64_t size, zip_source_cmd_t command) noexcept;
    zip_int64_t run(zip_source_cmd_t command, void* data, zip_uint64_t size);
    zip_int64_t read(void* data, zip_uint64_t size);
    zip_int64_t seek(void* data, zip_uint64_t size);
    zip_int64_t describe(zip_stat_t& stat);

    table::File& file_;
    Meter* meter_;
    std::uint64_t offset_ = 0;
    zip_error_t error_{};
    std::exception_ptr failure_;
};

} // namespace quorvane::exchange
