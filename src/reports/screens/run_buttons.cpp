/*
 * Lays out three buttons, two of which call the same function with a different Delivery while the
 * third closes the screen.
 */
#include "reports/screens/run_buttons.h"

#include "forms/screen.h"
#include "output/screens/picture_button.h"

namespace quorvane::reports {

using namespace forms;

// The actions hold copies of run but only a reference to the screen, which must outlive them.
Item runButtons(Screen& screen, const std::function<void(Delivery)>& run) {
    return buttons({
        output::addPictureButton(screen, "Command1", output::Destination::Spreadsheet,
                                 [run] { run(Delivery::Spreadsheet); }),
        screen.add<Button>("Command2", {.caption = "Generar Reporte", .action = [run] { run(Delivery::Preview); }}),
        screen.add<Button>("Command3", {.caption = "Salir", .action = [&screen] { screen.close(); }}),
    });
}

} // namespace quorvane::reports
