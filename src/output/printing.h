#pragma once

#include "output/page.h"

#include <span>

namespace quorvane::output {

/// Sends one or more pages to a printer of the system. False when it did not take them all.
[[nodiscard]] bool print(std::span<const Page> pages, const QString& printerName, int copies);

/// False when the file could not be written; then any earlier file of that name is as it was.
[[nodiscard]] bool printToPdf(std::span<const Page> pages, const QString& file);

} // namespace quorvane::output
