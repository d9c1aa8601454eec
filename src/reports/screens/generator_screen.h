#pragma once

#include "forms/button.h"
#include "forms/grid.h"
#include "forms/screen.h"
#include "reports/screens/export_panel.h"
#include "reports/screens/period_boxes.h"
#include "reports/screens/place_selectors.h"
#include "reports/screens/variable_panel.h"

namespace quorvane::reports {

/// The window of the three report generators: counts a register by two variables, and shows, prints or exports the
/// result of the last run that completed.
class GeneratorScreen final : public forms::Screen {
public:
    GeneratorScreen(forms::Desk& desk, site::Site& site, Generator generator);

private:
    void addPages();
    void consult();
    [[nodiscard]] bool passes(bool condition, const QString& message) const;
    /// Checks the dates; false after a message.
    [[nodiscard]] bool vfc();
    /// What the controls ask for.
    [[nodiscard]] Query valores() const;
    /// Shows the result, and the buttons that deliver it.
    void muestraresult();
    /// Hides those buttons.
    void ocultarbotones();
    void previewResult();
    void printResult();
    /// The page of the results, the last.
    [[nodiscard]] int resultsPage() const { return generator_.byCause ? 3 : 2; }

    site::Site& site_;
    Generator generator_;
    Crosstab result_;

    VariablePanel& rows_;
    VariablePanel& columns_;
    PeriodBoxes& period_;
    forms::Pages& pages_ = add<forms::Pages>("Pageframe1");
    PlaceSelectors& places_;
    PlaceLists& office_;
    /// Null in a generator that does not restrict by the basic cause.
    PlaceLists* cause_ = nullptr;
    forms::Grid& cabrep_ = add<forms::Grid>("cabrep", {.lines = 2});
    /// Five lines at the least, so that the export fits under them on the smallest display.
    forms::Grid& rep01_ = add<forms::Grid>("rep01", {.lines = 5});
    forms::Button& consult_ =
        add<forms::Button>("cmdconsultar", {.caption = "&Consultar", .action = [this] { consult(); }});
    forms::Button& preview_;
    forms::Button& print_;
    forms::Button& spreadsheet_;
    ExportPanel& export_;
};

} // namespace quorvane::reports
