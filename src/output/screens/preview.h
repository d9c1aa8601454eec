#pragma once

#include "output/report.h"

#include <filesystem>

namespace quorvane::forms {
class Desk;
}

namespace quorvane::output {

/// Shows the report's pages in the screen `vistaprevia`, from which they can be printed, and returns when it has
/// closed. A PDF file is proposed in `folder`.
void preview(forms::Desk& desk, const Report& report, const std::filesystem::path& folder);

} // namespace quorvane::output
