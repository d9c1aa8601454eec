#pragma once

#include "reports/crosstabs/cause_links.h"
#include "reports/crosstabs/variable.h"

namespace quorvane::reports {

/// One record of a variable's source table.
struct Class {
    table::RecordNumber record = 0;
    /// The label as stored, with its padding, or the bounds in words.
    QString name;
    std::string code;
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
};

/// Sorts records into the classes of one variable, as its source table stands now.
class Classifier {
public:
    /// `year` serves a month variable, `causes` one that reads the basic cause.
    Classifier(const site::Site& site, const Variable& variable, int year, CauseLinks* causes);

    const std::vector<Class>& classes() const { return classes_; }

    /// The positions of all the classes that hold the record: none when it falls in a gap, several where they overlap.
    const std::vector<std::size_t>& classesOf(const table::RowView& record);

private:
    std::vector<std::size_t> search(const table::RowView& record) const;
    std::optional<std::int64_t> numberOf(const table::RowView& record) const;
    std::string codeOf(const table::RowView& record) const;

    const Variable& variable_;
    int year_;
    CauseLinks* causes_;
    std::vector<Class> classes_;
    /// A register holds few different answers to one question, so each is searched for once.
    std::unordered_map<std::string, std::vector<std::size_t>> byAnswer_;
};

} // namespace quorvane::reports
