#pragma once

#include "deaths/review/flag_pass.h"
#include "deaths/screens/review_columns.h"
#include "deaths/screens/review_filter.h"
#include "deaths/screens/review_record.h"
#include "forms/button.h"
#include "forms/screen.h"

namespace quorvane::deaths {

/// Quality control: flags the doubtful basic causes, lists them by fault, and lets a supervisor replace them.
///
/// It stays open beside the menus. Its tables are its own and it holds no lock but during a save, so other screens and
/// workstations go on working on the very records that it shows.
class ReviewScreen final : public forms::Screen {
public:
    ReviewScreen(forms::Desk& desk, site::Site& site, const QString& name, const ReviewColumns& columns);

private:
    void opened() override;
    void layOut();
    void connectBasicCause();

    void list();
    void load();
    [[nodiscard]] table::Row currentRow() const;

    void beginCorrection();
    [[nodiscard]] forms::Verdict check() const;
    void save();
    [[nodiscard]] bool store(const table::Row& row);
    [[nodiscard]] bool stands(const forms::Verdict& verdict);
    void endCorrection();
    void setCorrecting(bool correcting);

    site::Site& site_;
    table::Table deaths_;
    catalogs::IcdCatalog cie10_;
    FlagPass pass_;
    ReviewFilter filter_{*this};
    ReviewRecord record_{*this, site_, cie10_};
    forms::RowGrid& grid_;
    forms::Panel& list_ = add<forms::Panel>("lista", {.framed = false});
    forms::Box& basicCause_ = add<forms::Box>("txtcau_bas", {.mask = "A999", .width = 5, .upperCase = false});
    forms::Display& description_ = add<forms::Display>("txtdes_bas");
    forms::Button& modify_ = add<forms::Button>(
        "cmdmodi", {"&Modificar", "Modificar Causa Basica,Sexo o Edad", [this] { beginCorrection(); }});
    forms::Button& save_ =
        add<forms::Button>("cmdgrabar", {"&Grabar", "Grabar cambios realizados", [this] { save(); }});
    forms::Button& cancel_ =
        add<forms::Button>("cmdcancela", {"&Cancelar", "Cancela modo edicion", [this] { endCorrection(); }});
    forms::Button& exit_ = add<forms::Button>("cmdsalir", {.caption = "&Salir", .action = [this] { close(); }});
};

} // namespace quorvane::deaths
