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

/// The records of a register as one screen lists them. It starts with the highest key, and each search leaves it in
/// another order.
class RecordList {
public:
    struct Options {
        table::Filter filter;           ///< The rows that are listed and can be found.
        bool wholeValues = false;       ///< The beginning of a surname or of a form number finds nothing.
        bool missKeepsTagOrder = false; ///< Else a surname that is not there sends the list back to the key order.
    };

    RecordList(const site::Site& site, const site::Register& which, Options options);

    [[nodiscard]] table::Table& records() { return records_; }

    /// The rows of the file when the list was opened, whatever their state.
    [[nodiscard]] table::RecordNumber storedAtOpening() const { return storedAtOpening_; }

    /// Over the listed rows, in the order in force.
    [[nodiscard]] table::Cursor cursor() const;

    void orderBy(const table::Tag& order, bool descending = false);

    /// The first record that matches, or 0. After a hit the next matches follow it in the list.
    [[nodiscard]] table::RecordNumber find(const Search& search);

private:
    table::RecordNumber seek(const table::Tag& order, const QString& sought);
    table::RecordNumber seekSurname(const table::Tag& order, const QString& sought);
    table::RecordNumber findDeceased(const Search& search);

    const site::Site& site_;
    const site::Register& which_;
    Options options_;
    table::Table records_;
    table::RecordNumber storedAtOpening_;
    const table::Tag* order_ = &which_.byKey;
    bool descending_ = true;
};

/// A typed record number as the register keeps it.
[[nodiscard]] QString recordNumberOf(const site::Register& which, const QString& typed);

} // namespace quorvane::registers
