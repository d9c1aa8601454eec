#include "tests/fuzz/readers.h"

#include <cstdint>

// Built once for each of a table's files, which QUORVANE_EXTENSION names.
namespace {

const quorvane::fuzz::Readers& readers() {
    static const quorvane::fuzz::Readers readers;
    return readers;
}

} // namespace

/// Puts the sound file into the corpus, when the first argument is one, to start from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc > 1 && std::filesystem::is_directory((*argv)[1]))
        quorvane::table::writeFile(std::filesystem::path((*argv)[1]) / "sound",
                                   readers().soundFile(QUORVANE_EXTENSION));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    readers().tryFile(QUORVANE_EXTENSION, {reinterpret_cast<const char*>(data), size});
    return 0;
}
