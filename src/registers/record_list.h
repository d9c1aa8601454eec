#pragma once

#include "site/site.h"

namespace quorvane::registers {

/// In the order of the search panel's options.
enum class SearchBy { Number, FirstSurname, SecondSurname, BothSurnames, FormNumber };

/// What the clerk asks for; the texts are trimmed.
struct Search {
    SearchBy by = SearchBy::Number;
    QString number;
    QString firstSurname;
    QString secondSurname;
    QString formNumber;
};

/// The records of a register as one screen lists them. Each answer is a cursor: an order and a current row.
class RecordList {
public:
    struct Options {
        table::Filter filter;           ///< The rows that are listed and can be found.
        bool wholeValues = false;       ///< The beginning of a surname or of a form number finds nothing.
        bool missKeepsTagOrder = false; ///< Else a surname that is not there sends the list back to the key order.
    };

    struct Outcome {
        bool found;
        table::Cursor cursor;
    };

    RecordList(const site::Site& site, const site::Register& which, Options options);

    [[nodiscard]] table::Table& records() { return records_; }

    /// The rows of the file when the list was opened, whatever their state.
    [[nodiscard]] table::RecordNumber storedAtOpening() const { return storedAtOpening_; }

    /// On the first row of that order.
    [[nodiscard]] table::Cursor sorted(const table::Tag& order, bool descending) const;
    [[nodiscard]] table::Cursor newestFirst() const { return sorted(which_.byKey, true); }

    /// The same current row, or none, in ascending key order.
    [[nodiscard]] table::Cursor inKeyOrder(const table::Cursor& current) const { return at(which_.byKey, current); }

    /// A hit is current, in the order that found it. After a miss the row of `current` still is.
    [[nodiscard]] Outcome find(const Search& search, const table::Cursor& current) const;

private:
    [[nodiscard]] table::Cursor over(const table::Tag& order) const;
    [[nodiscard]] table::Cursor at(const table::Tag& order, const table::Cursor& current) const;
    [[nodiscard]] Outcome seek(const table::Tag& order, const QString& sought, const table::Tag& orderAfterMiss,
                               const table::Cursor& current) const;
    [[nodiscard]] Outcome seekSurname(const table::Tag& order, const QString& sought,
                                      const table::Cursor& current) const;
    [[nodiscard]] Outcome findDeceased(const Search& search, const table::Cursor& current) const;

    const site::Site& site_;
    const site::Register& which_;
    Options options_;
    table::Table records_;
    table::RecordNumber storedAtOpening_;
};

/// A typed record number as the register keeps it.
[[nodiscard]] QString recordNumberOf(const site::Register& which, const QString& typed);

} // namespace quorvane::registers
