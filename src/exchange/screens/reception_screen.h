/*
 * Takes one package at a time through three phases: choosing it, showing it, and merging it. The
 * start button unpacks and the process button merges, while the cancel and next buttons both lead
 * back to choosing. The reception in hand lives in an optional that starts out empty, so the form
 * can stand open with no package.
 */
#pragma once

#include "exchange/reception.h"
#include "exchange/screens/merge_bar.h"
#include "exchange/screens/package_summary.h"
#include "exchange/screens/path_box.h"
#include "forms/screen.h"

namespace quorvane::exchange {

/// `frmrecepciondisa` and `frmrecepciondisadef`: a package is picked, shown and merged.
class ReceptionScreen final : public forms::Screen {
public:
    ReceptionScreen(forms::Desk& desk, const site::Site& site, const site::Register& which);

private:
    enum class Phase { Choosing, PackageShown, Merged };

    void enter(Phase phase);
    void unpack();
    /// Nothing when the clerk will not have the package merged.
    [[nodiscard]] std::optional<Corrections> consent();
    void merge();

    // The button fields below call this from their default initialisers. That works because the
    // Screen base is complete by then and the helper reads none of this class's own fields.
    forms::Button& button(const QString& name, const QString& caption, forms::Action action) {
        return add<forms::Button>(name, {.caption = caption, .action = std::move(action)});
    }

    // Held by reference, like the register below, so both must outlive the screen.
    const site::Site& site_;
    const site::Register& which_;
    std::optional<Reception> reception_;

    // Fields are initialised in the order they are declared, whatever the constructor's list says,
    // so moving one changes the order in which the controls are added.
    PathBox source_;
    PackageSummary summary_;
    forms::Button& start_ = button("cmdiniciar", "&Iniciar Proceso", [this] { unpack(); });
    forms::Button& leave_ = button("cmdsalir", "&Salir", [this] { close(); });
    forms::Button& merge_ = button("cmdprocesar", "&Procesar Envio", [this] { merge(); });
    forms::Button& cancel_ = button("cmdcancelar", "&Cancelar", [this] { enter(Phase::Choosing); });
    forms::Button& next_ = button("cmdsiguiente", "Siguiente &Envio", [this] { enter(Phase::Choosing); });
    forms::Panel& package_ = add<forms::Panel>("cntenvio", {.framed = false});
    MergeBar& bar_ = add<MergeBar>("cntprogreso");
    QLabel& disagreement_ = forms::label({}, "lbldiferencia");
    forms::Panel& result_ = add<forms::Panel>("cntresultado", {.caption = "Resultado de Proceso"});
    forms::Display& appended_ = add<forms::Display>("txtgrabados", {.width = 8});
    forms::Display& replaced_ = add<forms::Display>("txtactualizados", {.width = 8});
    forms::Display& processed_ = add<forms::Display>("txtprocesados", {.width = 8});
    forms::Display& omitted_ = add<forms::Display>("txtomitidos", {.width = 8});
};

} // namespace quorvane::exchange
