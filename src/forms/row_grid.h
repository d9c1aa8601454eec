#pragma once

#include "forms/grid.h"
#include "table/table.h"

#include <map>

namespace quorvane::forms {

/// A grid over the rows of a table. Over a cursor it holds only the stretch of rows round the current one and walks on
/// as the clerk nears an end of it, so a million rows open, jump and scroll as fast as ten.
class RowGrid : public Grid {
public:
    struct Field {
        /// Shows a column as what it is: numbers to the right, dates day first. Its own width is the default.
        Field(const QString& heading, const table::Column& column, int width = 0);
        Field(const QString& heading, std::function<QString(const table::RowView&)> text, int width,
              Qt::Alignment alignment = Qt::AlignLeft);

        Heading heading;
        std::function<QString(const table::RowView&)> text;
    };

    struct Options {
        std::vector<Field> fields;
        int lines = 12;
        QString tip;
    };

    RowGrid(Screen& owner, const Options& options);

    /// Lists what the cursor shows, or these records in this order. The first row becomes current.
    void list(const table::Table& table, table::Cursor cursor);
    void list(const table::Table& table, std::vector<table::RecordNumber> records);

    /// The current row as it is in the table now.
    [[nodiscard]] std::optional<table::Row> current() const;

    /// 0 when there is no current row.
    [[nodiscard]] table::RecordNumber currentRecord() const;

    /// Makes the record current, reading the list afresh; false when it is not listed.
    bool goTo(table::RecordNumber record);

    /// Reads the list afresh, and stays on the current record if it is still listed.
    void refresh();

    void first() override;
    void last() override;

protected:
    void moved() override;

private:
    /// Starts a new stretch at the cursor's row.
    void listAround();
    void listRecords();
    [[nodiscard]] std::vector<table::RecordNumber> walk(table::RecordNumber from, bool (table::Cursor::*step)());
    [[nodiscard]] const table::Row& cached(table::RecordNumber record);

    std::vector<Field> fields_;
    std::optional<table::Table> table_;
    std::optional<table::Cursor> cursor_;
    std::vector<table::RecordNumber> records_;
    std::map<table::RecordNumber, table::Row> cache_;
};

} // namespace quorvane::forms
