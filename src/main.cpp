#include "births/screens/registration.h"
#include "catalogs/screens/registration.h"
#include "deaths/screens/registration.h"
#include "exchange/screens/registration.h"
#include "forms/theme.h"
#include "reports/screens/registration.h"
#include "shell/screens/registration.h"
#include "shell/screens/sistema.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv) {
    using namespace quorvane;

    forms::prepareToolkit();
    const QApplication application(argc, argv);
    forms::applyTheme();
    QApplication::setWindowIcon(forms::installedPicture("qo2007.ico"));

    const std::vector<shell::Registration> registrations{
        shell::registerScreens,  catalogs::registerScreens, births::registerScreens,
        deaths::registerScreens, exchange::registerScreens, reports::registerScreens,
    };
    forms::Desk desk;
    return shell::sistema(desk, std::filesystem::current_path(), registrations) ? EXIT_SUCCESS : EXIT_FAILURE;
}
