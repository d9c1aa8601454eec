/*
 * Prepares the toolkit before the application object exists and applies theme and icon after it,
 * then runs the program on one desk and turns its result into the exit status.
 */
#include "forms/theme.h"
#include "registrations.h"
#include "table/file.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    using namespace quorvane;

    table::keepFromOtherLogins();
    forms::prepareToolkit();
    const QApplication application(argc, argv);
    forms::applyTheme();
    QApplication::setWindowIcon(forms::installedPicture("qo2007.ico"));

    forms::Desk desk;
    return shell::sistema(desk, std::filesystem::current_path(), registrations()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
