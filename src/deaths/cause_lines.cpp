/*
 * Closes the gaps in the chain of causes and reads its codes out; conditions e) and f) are never
 * touched.
 */
#include "deaths/cause_lines.h"

#include "catalogs/icd_code.h"

#include <utility>

namespace quorvane::deaths {

std::vector<std::size_t> closeGaps(CauseLines& lines) {
    std::vector<std::size_t> received;
    if (!lines.front().isCoded())
        return received;
    // With a), c) and d) coded, c) moves to index 1 and d) to index 2, and the result is 1 and 2.
    for (std::size_t from = 1, to = 1; from < chainLength; ++from) {
        if (!lines[from].isCoded())
            continue;
        if (from != to) {
            // The source is left blank, ready to receive a later line.
            lines[to] = std::exchange(lines[from], {});
            received.push_back(to);
        }
        ++to;
    }
    return received;
}

QStringList chainOf(const CauseLines& lines) {
    QStringList codes;
    for (std::size_t line = 0; line < chainLength && lines[line].isCoded(); ++line)
        codes << catalogs::plainCode(lines[line].code);
    return codes;
}

} // namespace quorvane::deaths
