#pragma once

#include "table/row.h"
#include "text/stored.h"

#include <QStringList>

#include <array>

namespace quorvane::reports {

/// Where a record keeps a place: its department, province and district, or its DISA, network and micro-network.
using PlaceColumns = std::array<table::Column, 3>;

/// Keeps the records of one place, as far down as it was chosen; with nothing chosen, all of them.
class PlaceFilter {
public:
    /// `codes` are those chosen, from the top level down.
    PlaceFilter(const PlaceColumns& columns, const QStringList& codes) : columns_(columns) {
        for (const QString& code : codes)
            codes_.push_back(text::toStored(code));
    }

    bool holds(const table::RowView& record) const {
        for (std::size_t level = 0; level < codes_.size(); ++level) {
            if (record.text(columns_[level]) != codes_[level])
                return false;
        }
        return true;
    }

private:
    PlaceColumns columns_;
    std::vector<std::string> codes_;
};

} // namespace quorvane::reports
