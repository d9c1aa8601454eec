#pragma once

#include "catalogs/answers.h"
#include "forms/box.h"
#include "forms/button.h"
#include "forms/choices.h"
#include "forms/row_grid.h"
#include "site/site.h"

namespace quorvane::exchange {

/// The rows of a log, with the buttons that move through them and the search by package number.
class LogList {
public:
    struct Options {
        const site::PackageLog& log;
        const table::Tag& order; ///< walked from its end, so that the newest package stands first
        std::vector<forms::RowGrid::Field> fields;
        std::array<QString, 4> tips;
    };

    LogList(forms::Screen& owner, const site::Site& site, const Options& options);

    [[nodiscard]] forms::Item item() const { return item_; }
    [[nodiscard]] forms::RowGrid& grid() const { return grid_; }

private:
    void search();

    forms::Screen& owner_;
    table::Table table_;
    table::Cursor rows_;
    table::Column numenvio_;
    forms::RowGrid& grid_;
    forms::OptionGroup& byNumber_;
    forms::Box& number_;
    forms::Button& search_;
    forms::Item item_;
};

/// The columns of a send log; `extension` is shown after each archive's name.
std::vector<forms::RowGrid::Field> sendLogFields(const site::Site& site, const site::SendLog& log,
                                                 const QString& extension = {});

/// A column that shows a state's description.
forms::RowGrid::Field stateField(const site::Site& site, const QString& heading, const table::Column& estado);

} // namespace quorvane::exchange
