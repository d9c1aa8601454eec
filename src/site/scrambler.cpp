#include "site/scrambler.h"

#include <algorithm>

namespace quorvane::site {
namespace {

// Past 255 the codes start again at 1. Below this bound they never reach the blank, which would be trimmed away.
constexpr int codes = 255;
constexpr int greatestAddend = ' ' - 1;

std::string shiftedAndReversed(std::string bytes, int shift) {
    for (char& byte : bytes)
        byte = static_cast<char>((static_cast<unsigned char>(byte) - 1 + codes + shift) % codes + 1);
    std::ranges::reverse(bytes);
    return bytes;
}

} // namespace

Scrambler::Scrambler(const Site& site) : addend_(static_cast<int>(site.onlyRow(parametro).integer(parametro.sumando))) {
    if (addend_ < 1 || addend_ > greatestAddend)
        throw table::Error(table::Error::Kind::Damaged, site.crutadata() / parametro.file(),
                           "el sumando debe estar entre 1 y 31");
}

std::string Scrambler::Encripta(const QString& password) const {
    return shiftedAndReversed(text::toStored(password), addend_);
}

QString Scrambler::desencripta(std::string_view scrambled) const {
    return text::fromStored(shiftedAndReversed(std::string(table::trim(scrambled)), -addend_));
}

} // namespace quorvane::site
