#pragma once

#include <QString>

namespace quorvane::table {
class RowView;
}

namespace quorvane::catalogs {

/// What the staff are told about one code of the ICD-10 catalog.
struct IcdProfile {
    QString sex;
    QString minimumAge; ///< empty without a limit
    QString maximumAge;
    QString standing; ///< how the checks of the basic cause regard it: "No Basica", "Trivial" or nothing
};

/// Of a row of `catcie10`.
[[nodiscard]] IcdProfile profileOf(const table::RowView& row);

} // namespace quorvane::catalogs
