#pragma once

#include "forms/layout.h"
#include "reports/tabulations/request.h"

namespace quorvane::forms {
class Screen;
}

namespace quorvane::reports {

/// The foot of a screen that makes one report: the export button, "Generar Reporte" and "Salir".
[[nodiscard]] forms::Item runButtons(forms::Screen& screen, const std::function<void(Delivery)>& run);

} // namespace quorvane::reports
