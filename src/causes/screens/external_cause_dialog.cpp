/*
 * Asks for an external cause to stand in place of an injury code. cbext() runs the dialog and
 * returns `given_`, which the handlers fill: check() accepts a typed code, pickFromList() brings
 * one from the list into the box, and giveUp() answers Esc. The window has no close box, so it
 * ends through check() or giveUp().
 */
#include "catalogs/icd_catalog.h"
#include "catalogs/icd_code.h"
#include "causes/screens/dialogs.h"
#include "causes/screens/external_cause_list.h"
#include "forms/box.h"
#include "forms/desk.h"
#include "forms/screen.h"

namespace quorvane::causes {
namespace {

using namespace forms;

/// An unspecified event of undetermined intent, in an unspecified place.
constexpr auto unknownExternalCause = "Y349";

class ExternalCauseDialog final : public Screen {
public:
    ExternalCauseDialog(Desk& desk, const site::Site& site, const QString& injury)
        : Screen(desk, {.name = "cbext", .closeBox = false}), site_(site), cie10_(site) {
        onKey(Qt::Key_Escape, [this] { giveUp(); });
        code_.onKey(Qt::Key_F3, [this] { pickFromList(); });
        // The verdict is always to stay, because check() itself closes the dialog once a code is
        // accepted; after a refusal the cursor remains in the box.
        code_.setStrictCheck([this] {
            check();
            return Verdict::stay();
        });
        QLabel& request = label("La causa " + catalogs::plainCode(injury) + " no puede ser causa basica !\n" +
                                    "Informe la Causa Externa adecuada (CIE-10): ",
                                "Label1");
        request.setAlignment(Qt::AlignBottom);
        setContent(column(
            {gap(), row({request, column({stretch(), code_})}), gap(), hint("Oprima <F3> para consultar códigos")}));
    }

    [[nodiscard]] const ExternalCause& given() const { return given_; }

private:
    void check() {
        const QString code = code_.trimmed();
        // Fewer than two characters are passed over without a message.
        if (code.size() < 2)
            return;
        // The kind of code is tested before the catalog is searched. A code of the wrong kind
        // stays in the box to be corrected, while one that the catalog lacks is cleared.
        if (!catalogs::isExternalCause(code)) {
            desk().flash("El código informado no es válido !\n   (debe empezar con V,W,X ó Y)   ");
        } else if (!cie10_.find(code)) {
            desk().flash("La Causa Externa " + code + " no exíste en el CIE-10 !");
            code_.setText({});
        } else {
            given_ = {.dato1 = code, .cCodExt = code};
            close();
        }
    }

    void pickFromList() {
        code_.setText({});
        // Leaving the list without a choice gives an empty code and so an empty box. A code picked
        // here sets only `cCodExt`; `dato1` is filled when check() accepts the box's content.
        given_.cCodExt = consultd(desk(), site_).value_or("");
        code_.setText(given_.cCodExt);
    }

    void giveUp() {
        // The unspecified cause is supplied only for an empty box, and goes into `dato1` alone.
        if (code_.isBlank())
            given_.dato1 = unknownExternalCause;
        close();
    }

    const site::Site& site_;
    catalogs::IcdCatalog cie10_;
    Box& code_ = add<Box>("txtcodigo", {.mask = "A999"});
    ExternalCause given_;
};

} // namespace

ExternalCause cbext(Desk& desk, const site::Site& site, const QString& injury) {
    ExternalCauseDialog dialog(desk, site, injury);
    desk.run(dialog);
    return dialog.given();
}

} // namespace quorvane::causes
