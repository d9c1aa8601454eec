#pragma once

#include "output/page.h"

#include <filesystem>

namespace quorvane::forms {
class Desk;
}

namespace quorvane::output {

/// Asks, in the screen `imprimir`, for one of the system's printers or a PDF file, and prints the pages there. The file
/// proposed is `name` in `folder`. A failure is told, and the screen stays for another try.
void choosePrinterAndPrint(forms::Desk& desk, const std::vector<Page>& pages, const QString& name,
                           const std::filesystem::path& folder);

} // namespace quorvane::output
