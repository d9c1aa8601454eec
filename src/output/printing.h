#pragma once

#include "output/page.h"

class QPrinter;

namespace quorvane::output {

/// Proposes the paper that the pages were set for.
void preparePrinter(QPrinter& printer, const std::vector<Page>& pages);

/// Sends the printer's chosen range of pages to it, or to its file. False when it did not take them all.
[[nodiscard]] bool print(const std::vector<Page>& pages, QPrinter& printer);

[[nodiscard]] bool printToPdf(const std::vector<Page>& pages, const QString& path);

} // namespace quorvane::output
