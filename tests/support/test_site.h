#pragma once

#include "site/site.h"

#include <QStringList>
#include <QTemporaryDir>

namespace quorvane::tests {

/// A value for a column, written as briefly as a test likes: {defunciones.da32edad, 70}. A date may be "31/01/2024".
struct Cell {
    Cell(const table::Column& column, QString value) : column(column), value(std::move(value)) {}
    Cell(const table::Column& column, const char* value) : Cell(column, QString(value)) {}
    Cell(const table::Column& column, std::string_view stored) : Cell(column, text::fromStored(stored)) {}
    Cell(const table::Column& column, QDate date) : Cell(column, text::formatDate(date)) {}
    Cell(const table::Column& column, std::integral auto number) : Cell(column, QString::number(number)) {}
    Cell(const table::Column& column, bool value) : Cell(column, value ? "T" : "F") {}

    table::Column column;
    QString value;
};
using Cells = std::vector<Cell>;

/// What quorvane-setup makes, not yet configured, in a temporary folder. The build makes it once; this is a copy.
class NewInstallation {
public:
    static constexpr const char* password = "secreto"; ///< ADMIN's

    NewInstallation();

    std::filesystem::path directory() const;
    /// A folder beside the installation, for packages and the like. It is made when first asked for.
    std::filesystem::path folder(const std::string& name) const;

private:
    QTemporaryDir root_;
};

/// A configured server installation with ADMIN ("01", master) logged in, on 15/06/2024 at 10:30:00.
class TestSite : public NewInstallation, public site::Site {
public:
    /// Point "01" of DISA "01", so the site key is "01000001".
    TestSite();
    explicit TestSite(const site::Identity& identity);

    void setToday(QDate day);

    /// Appends a row that is blank but for these cells.
    table::RecordNumber add(const table::Schema& schema, const Cells& cells);
    /// Appends a record as if keyed here today: site key, the counter's next number, state "N"; then these cells.
    table::RecordNumber addRecord(const site::Register& which, const Cells& cells = {});
    void change(const table::Schema& schema, table::RecordNumber record, const Cells& cells);
    /// Puts these rows in place of the table's. Nothing else may have it open.
    void replaceRows(const table::Schema& schema, const std::vector<Cells>& rows);

    /// As text::of gives it.
    QString cell(const table::Schema& schema, table::RecordNumber record, const table::Column& column) const;
    /// That cell of every row, in stored order.
    QStringList column(const table::Schema& schema, const table::Column& column) const;
};

} // namespace quorvane::tests
