#include "tests/fuzz/package_reader.h"

#include <cstdint>

namespace {

const quorvane::fuzz::PackageReader& reader() {
    static const quorvane::fuzz::PackageReader reader;
    return reader;
}

} // namespace

/// Puts the sound files into the corpus, when the first argument is one, to start from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (*argc > 1 && std::filesystem::is_directory((*argv)[1]))
        for (int count = 0; const std::string& sound : reader().soundFiles())
            quorvane::table::writeFile(std::filesystem::path((*argv)[1]) / std::to_string(++count), sound);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reader().tryFile({reinterpret_cast<const char*>(data), size});
    return 0;
}
