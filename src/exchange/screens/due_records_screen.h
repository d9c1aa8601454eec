#pragma once

#include "exchange/screens/path_box.h"
#include "exchange/sending.h"
#include "forms/panels.h"
#include "forms/row_grid.h"
#include "forms/screen.h"

namespace quorvane::exchange {

/// The frame of the first send and of the resend of modified records: the records that are due, where their package
/// goes, and what came of it.
class DueRecordsScreen : public forms::Screen {
protected:
    struct Kind {
        QString name;
        QString title;
        QString heading;
        QString firstDayLabel;
        QString lastDayLabel;
        Choice due;
        std::vector<forms::RowGrid::Field> fields;
        bool showsRecordNumbers = false;
    };

    DueRecordsScreen(forms::Desk& desk, const site::Site& site, const site::Register& which, const Kind& kind);

    /// "Generar Envio".
    virtual void generate() = 0;

    [[nodiscard]] const PathBox& destination() const { return destination_; }
    /// As it was when the screen opened.
    [[nodiscard]] const Period& period() const { return period_; }
    /// As it is shown, which another workstation may have overtaken.
    [[nodiscard]] QString total() const { return total_.text(); }
    [[nodiscard]] bool anyOf(const Choice& choice) const { return records_.findFirst(choice.takes).has_value(); }
    /// False, after telling the clerk so, when no record is due any longer.
    [[nodiscard]] bool anyDue() const;

    /// Makes the package and shows the result, then the message that `announcement` words.
    void send(const QString& title, SentPackage (*make)(const Dispatch&, const Period&),
              QString (*announcement)(const SentPackage&));

private:
    Period listDue();
    [[nodiscard]] forms::Item resultBoxes(bool showsRecordNumbers);
    void showResult(const SentPackage& package);

    const site::Site& site_;
    const site::Register& which_;
    Choice due_;
    table::Table records_;
    PathBox destination_;
    forms::RowGrid& list_;
    forms::Display& total_ = add<forms::Display>(
        "txttotal", {.width = 9, .tip = "Total de Registros para enviar", .alignment = Qt::AlignRight});
    forms::Panel& result_ = add<forms::Panel>("cntresultado", {.caption = "Resultado del proceso de Envio"});
    forms::Display& archive_ = add<forms::Display>("txtarchivo");
    forms::Display& number_ = add<forms::Display>("txtnumenvio", {.width = 10});
    forms::Display& sent_ = add<forms::Display>("txtenviados", {.width = 10});
    forms::Display& day_ = add<forms::Display>("txtfecenvio", {.width = 10});
    forms::Display& lowest_ = add<forms::Display>("txtreginicial", {.width = 10});
    forms::Display& highest_ = add<forms::Display>("txtregfinal", {.width = 10});
    Period period_;
};

/// A column that shows the name of the department whose code the record holds.
forms::RowGrid::Field departmentField(const site::Site& site, const QString& heading, const table::Column& code);

} // namespace quorvane::exchange
