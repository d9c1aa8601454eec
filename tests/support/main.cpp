#include "forms/theme.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Off the screen unless told otherwise, on a display of the room that the main window has when maximized on the
    // smallest display that offices have: 1024x768, less the window manager's title bar of 19 pixels. Told otherwise,
    // as when every screen is photographed on a real display of a given size, the display's own size holds.
    const QTemporaryDir display;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString settings = display.filePath("offscreen.json");
        std::ofstream(settings.toStdString())
            << R"({"windowFrameMargins": false, "screens": [{"name": "pantalla", "x": 0, "y": 0, "width": 1024,)"
            << R"( "height": 749, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + settings).toLocal8Bit());
    }
    qputenv("QT_LOGGING_RULES", "default.warning=false");
    const QApplication application(argc, argv);
    quorvane::forms::applyTheme();
    return RUN_ALL_TESTS();
}
