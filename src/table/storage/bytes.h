#pragma once

#include "table/error.h"
#include "table/file.h"

#include <bit>
#include <cstring>

/// Numbers as the files hold them, and the reads and writes that every file format needs.
namespace quorvane::table {

/// Other programs take offsets as signed 32-bit numbers, and the lock bytes lie from here up.
constexpr std::uint64_t fileSizeLimit = 0x7FFFFFFE;

inline std::uint64_t getLittle(const char* at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(at[i])} << 8 * i;
    return value;
}

inline std::uint64_t getBig(const char* at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(at[i]);
    return value;
}

inline void putLittle(char* at, std::size_t size, std::uint64_t value) {
    for (std::size_t i = 0; i < size; ++i)
        at[i] = static_cast<char>(value >> 8 * i);
}

inline void putBig(char* at, std::size_t size, std::uint64_t value) {
    for (std::size_t i = 0; i < size; ++i)
        at[i] = static_cast<char>(value >> 8 * (size - 1 - i));
}

/// getLittle(at, 8) in one load.
inline std::uint64_t getWord(const char* at) {
    static_assert(std::endian::native == std::endian::little);
    std::uint64_t value = 0;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline std::string little(std::size_t size, std::uint64_t value) {
    std::string bytes(size, '\0');
    putLittle(bytes.data(), size, value);
    return bytes;
}

inline std::string big(std::size_t size, std::uint64_t value) {
    std::string bytes(size, '\0');
    putBig(bytes.data(), size, value);
    return bytes;
}

/// Carries `sum` on over more bytes. It tells accidents apart, not forgeries.
inline std::uint64_t checksum(std::uint64_t sum, std::string_view bytes) {
    const auto mix = [&sum](std::uint64_t word) { sum = std::rotl((sum ^ word) * 0x9E3779B97F4A7C15, 29) + 1; };
    for (; bytes.size() >= 8; bytes.remove_prefix(8))
        mix(getWord(bytes.data()));
    mix(getLittle(bytes.data(), bytes.size()));
    return sum;
}

/// Bytes that are to be written at an offset.
struct Patch {
    std::uint64_t offset = 0;
    std::string bytes;
};

inline void readExactly(File& file, std::uint64_t offset, std::span<char> into) {
    if (file.read(offset, into) != into.size())
        throw Error(Error::Kind::Damaged, file.path(), "está incompleto");
}

inline std::string readExactly(File& file, std::uint64_t offset, std::size_t size) {
    std::string bytes(size, '\0');
    readExactly(file, offset, bytes);
    return bytes;
}

inline void requireBelowLimit(const File& file, std::uint64_t size) {
    if (size >= fileSizeLimit)
        throw Error(Error::Kind::Full, file.path(), "pasaría del límite de 2 GiB");
}

/// For tidying up that may be left undone: whoever uses the table next does it, or reports why it cannot be done.
template <typename Work>
void ifPossible(Work work) noexcept {
    try {
        work();
    } catch (const std::exception&) {
    }
}

} // namespace quorvane::table
