#pragma once

#include "forms/box.h"
#include "forms/button.h"
#include "forms/panels.h"
#include "registers/screens/record_grid.h"

namespace quorvane::registers {

struct SearchWording {
    QStringList options; ///< One caption for each SearchBy.
    QString bothSurnamesTip;
    QString emptyRegisterTitle = "Modificacion de Registro";
    QString emptyRegister = "No hay registros para buscar";
};

/// `Cont1`: finds a record of the list by its number, by surnames or by its form's number.
class SearchPanel final : public forms::Panel {
public:
    struct Options {
        RecordGrid& grid;
        const site::Register& which;
        SearchWording wording;
    };

    SearchPanel(forms::Screen& owner, const Options& options);

private:
    void offerBoxes();
    void search();
    [[nodiscard]] Search asked() const;
    [[nodiscard]] std::vector<forms::Box*> boxesInUse() const;

    forms::Screen& owner_;
    RecordGrid& grid_;
    const site::Register& which_;
    SearchWording wording_;
    forms::OptionGroup& kinds_;
    forms::Box& number_;
    forms::Box& firstSurname_;
    forms::Box& secondSurname_;
    forms::Box& formNumber_;
    forms::Button& search_;
};

} // namespace quorvane::registers
