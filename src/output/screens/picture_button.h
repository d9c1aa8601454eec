#pragma once

#include "forms/button.h"

namespace quorvane::output {

/// Where a result goes.
enum class Destination { Preview, Printer, Spreadsheet };

/// Adds a button that shows a picture of the destination in place of a caption.
forms::Button& addPictureButton(forms::Screen& screen, const QString& name, Destination destination,
                                forms::Action action);

} // namespace quorvane::output
