#pragma once

#include "exchange/sending.h"
#include "exchange/work_area.h"

namespace quorvane::exchange {

/// A package in the making. The order of its steps is what makes a kill harmless at any point:
///
/// 1. The archive is written aside and read back. Nothing has changed yet.
/// 2. The counter moves on, so that no later package can overwrite this one.
/// 3. The archive takes its name.
/// 4. The log gets its row, without which the package could not be made again.
/// 5. The records are marked, all at once. Until then they are still due, and at worst travel twice.
class OutgoingPackage {
public:
    struct Contents {
        Choice choice;
        bool stampsNumber = false;   ///< the records take the package's number
        std::string_view stateAfter; ///< empty when the records stay as they are
    };

    /// Takes the work area and writes the data table there. Throws Stopped when no record is chosen, and, before the
    /// table is written, when one of them has its key on another live row of the register (sending_twins.h).
    OutgoingPackage(const Dispatch& dispatch, Contents contents);

    std::size_t size() const { return travelling_.size(); }
    const std::string& lowestNumber() const { return lowestNumber_; }
    const std::string& highestNumber() const { return highestNumber_; }

    /// `logRow` says what the package holds; who made it, when, under what name and how many records it carries is
    /// filled in here.
    SentPackage send(table::Row logRow);

private:
    void removeDrafts(const std::filesystem::path& folder) const;
    qint64 nextNumber() const;
    table::Row& stamp(table::Row& record) const;
    table::Table writeRecords();
    void sign(table::Row& logRow) const;
    std::filesystem::path writeLogTable(const table::Row& logRow) const;
    void advanceCounter() const;
    std::size_t logAndMark(const table::Row& logRow);
    std::size_t mark();

    const Dispatch& dispatch_;
    const site::Register& which_;
    Contents contents_;
    WorkArea area_;
    table::Table records_;
    table::Table log_;
    qint64 number_;
    PackageName name_;
    std::vector<table::RecordNumber> travelling_; ///< where each row of the data table stands in the register
    std::string lowestNumber_;
    std::string highestNumber_;
    std::optional<table::Table> data_;
};

} // namespace quorvane::exchange
