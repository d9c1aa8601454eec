#pragma once

#include "exchange/progress.h"
#include "forms/screen.h"
#include "site/register.h"

/// What every screen of the exchange does in the same way.
namespace quorvane::exchange {

inline constexpr const char* othersMustBeOut =
    "ANTES DE INICIAR EL PROCESO ASEGURECE QUE\nOTROS USUARIOS NO ESTEN UTILIZANDO EL SISTEMA";

/// Each screen's twin for deaths has "def" after its name.
QString screenName(const QString& ofBirths, const site::Register& which);

/// The clerk's own command asks whether to go on, with "Aceptar" and "Cancelar"; the keys typed ahead answer it.
[[nodiscard]] bool acceptOrCancel(const forms::Screen& screen, const QString& title, const QString& text,
                                  forms::Answer byDefault = forms::Answer::No);

/// False when the work was stopped or failed, and the clerk has been told why.
[[nodiscard]] bool attempt(const forms::Screen& screen, const QString& title, const std::function<void()>& work);

/// The same under a progress window, from which the stages that allow it can be cancelled. `panel` says what the
/// screen is doing, and is hidden again before any message.
[[nodiscard]] bool attemptLong(const forms::Screen& screen, const QString& title,
                               const std::function<void(const Progress&)>& work, QWidget* panel = nullptr);

} // namespace quorvane::exchange
