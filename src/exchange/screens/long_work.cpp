/*
 * Runs the lengthy work of the exchange screens and turns its failures into messages for the
 * clerk. attempt() catches the expected exceptions and shows the message once the handler is over;
 * attemptLong() wraps the same call in a progress window fed by the work's stage reports. The
 * small helpers name the screens for deaths and ask for confirmation.
 */
#include "exchange/screens/long_work.h"

#include "forms/progress.h"
#include "table/error.h"

#include <QScopeGuard>

namespace quorvane::exchange {
namespace {

// There is no default label, so a compiler that warns about unhandled enumerators will point here
// when a stage is added. Indexing leaves the switch to reach the final return.
const char* captionOf(Stage stage) {
    switch (stage) {
    case Stage::Copying:
        return "Copiando los datos...";
    case Stage::Compressing:
        return "Comprimiendo el archivo...";
    case Stage::Verifying:
        return "Comprobando el archivo generado...";
    case Stage::Unpacking:
        return "Descomprimiendo el archivo...";
    case Stage::Checking:
        return "Revisando los registros...";
    case Stage::Merging:
    case Stage::Marking:
        return "Actualizando los registros...";
    case Stage::Indexing:
        break;
    }
    return "Indexando las tablas...";
}

} // namespace

// For deaths, "frmrecepciondisa" becomes "frmrecepciondisadef".
QString screenName(const QString& ofBirths, const site::Register& which) {
    return which == site::births ? ofBirths : ofBirths + "def";
}

// The answer is the index of the button: 0 is "&Aceptar", and any other result counts as a
// refusal.
bool acceptOrCancel(const forms::Screen& screen, const QString& title, const QString& text, forms::Answer byDefault) {
    return forms::choose(screen.desk(), {.title = title,
                                         .text = text,
                                         .icon = forms::Icon::Warning,
                                         .buttons = {"&Aceptar", "&Cancelar"},
                                         .byDefault = byDefault == forms::Answer::Yes ? 0 : 1,
                                         .raiser = forms::Raiser::Command}) == 0;
}

bool attempt(const forms::Screen& screen, const QString& title, const std::function<void()>& work) {
    // The message waits until the handler is over: nothing may wait for the clerk with an exception in flight.
    forms::Message message{.title = title};
    // Exceptions of other types are not caught and pass on to the caller.
    try {
        work();
        return true;
    } catch (const Stopped& stopped) {
        message.text = stopped.what();
    } catch (const table::Error& error) {
        message.text = QString(error.what()) + "\nEl proceso no se completó.";
        message.icon = forms::Icon::Stop;
    }
    forms::choose(screen.desk(), message);
    return false;
}

bool attemptLong(const forms::Screen& screen, const QString& title, const std::function<void(const Progress&)>& work,
                 QWidget* panel) {
    // The guard and the window live inside this callback. When the work ends or throws, the window
    // is destroyed first and the panel hidden next, both before attempt() shows its message.
    return attempt(screen, title, [&] {
        const auto hidePanel = qScopeGuard([panel] {
            if (panel)
                panel->hide();
        });
        forms::Progress window(screen.desk(), title);
        if (panel) // in the middle of the desk the window would cover it
            window.move(window.x(), screen.geometry().bottom() + 12);
        std::optional<Stage> shown;
        work([&](Stage stage, std::uint64_t done, std::uint64_t total) {
            // The caption changes only with the stage. The optional starts empty, so the first
            // report differs from it: Copying, Copying, Compressing calls step() on the first and
            // third reports.
            if (std::exchange(shown, stage) != stage)
                window.step(captionOf(stage), cancellable(stage));
            return window.advance(static_cast<qint64>(done), static_cast<qint64>(total));
        });
    });
}

} // namespace quorvane::exchange
