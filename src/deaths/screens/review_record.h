#pragma once

#include "catalogs/icd_catalog.h"
#include "forms/box.h"
#include "forms/panels.h"

namespace quorvane::deaths {

/// What the review shows of its current record, none of which takes typing. Each item is asked for once.
class ReviewRecord {
public:
    ReviewRecord(forms::Screen& screen, const site::Site& site, const catalogs::IcdCatalog& cie10);
    ReviewRecord(const ReviewRecord&) = delete;

    /// The lines of a form: the six causes, each with its wording and what stands beside it.
    [[nodiscard]] std::vector<std::vector<forms::Item>> causeLines();
    /// The ages at which the stored basic cause is plausible.
    [[nodiscard]] forms::Item ageLimits();
    /// Whether the record has been corrected.
    [[nodiscard]] forms::Item state();
    [[nodiscard]] forms::Item certifier();
    [[nodiscard]] forms::Item origin();

    void load(const table::RowView& row);

    /// Hides the title of the code that the pointer was last on.
    void hideDescription() { popUp_.hide(); }

private:
    using Text = std::function<QString(const table::RowView&)>;

    forms::Display& box(const QString& name, int width, Text text);
    forms::Display& cell(const QString& name, int width, const table::Column& column);
    forms::Display& answer(const QString& name, const table::Column& column, const site::CodeTable& answers);
    void describe(const QString& code, const QWidget& beside);

    forms::Screen& screen_;
    const site::Site& site_;
    const catalogs::IcdCatalog& cie10_;
    std::vector<std::function<void(const table::RowView&)>> loaders_;
    forms::Panel& popUp_;
    QLabel& describedCode_ = forms::label({}, "codigo");
    QLabel& description_ = forms::label({}, "descripcion");
};

} // namespace quorvane::deaths
