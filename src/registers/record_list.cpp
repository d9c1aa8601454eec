/*
 * Searches one register by number, surname or form number, and orders the list by the tag that was
 * searched, so that a cursor opened afterwards runs through the neighbours of the record found.
 * Searches and list share the same filter, so a row hidden from the list is not found either; 0
 * means no record.
 */
#include "registers/record_list.h"

namespace quorvane::registers {

RecordList::RecordList(const site::Site& site, const site::Register& which, Options options)
    : site_(site), which_(which), options_(std::move(options)), records_(site.open(which.table)),
      storedAtOpening_(records_.size()) {}

// `order_` must point to a tag by now.
table::Cursor RecordList::cursor() const {
    return records_.cursor(*order_, {.filter = options_.filter, .descending = descending_});
}

// Only the tag's address is kept, so the tag must outlive its use here.
void RecordList::orderBy(const table::Tag& order, bool descending) {
    order_ = &order;
    descending_ = descending;
}

table::RecordNumber RecordList::find(const Search& search) {
    switch (search.by) {
    case SearchBy::Number:
        // The number is padded to full width before it joins `glo_ccadclave`, as the key holds
        // both.
        return seek(which_.byKey, site_.identity().glo_ccadclave() + recordNumberOf(which_, search.number));
    case SearchBy::FirstSurname:
        return seekSurname(which_.byFirstSurname, search.firstSurname);
    case SearchBy::SecondSurname:
        return seekSurname(which_.bySecondSurname, search.secondSurname);
    case SearchBy::BothSurnames:
        if (which_ == site::deaths)
            return findDeceased(search);
        return seekSurname(site::nacidviv.byBothSurnames, search.firstSurname + search.secondSurname);
    case SearchBy::FormNumber:
        break;
    }
    return seek(which_.bySerial, search.formNumber);
}

// The order changes before the search, so a miss leaves it changed too.
table::RecordNumber RecordList::seek(const table::Tag& order, const QString& sought) {
    orderBy(order);
    table::Cursor rows = cursor();
    const table::Key key = text::toStored(sought);
    // Without `wholeValues` the start of a value is enough: "GAR" finds "GARCIA".
    return (options_.wholeValues ? rows.seek(key) : rows.seekPrefix(key)) ? rows.record() : 0;
}

table::RecordNumber RecordList::seekSurname(const table::Tag& order, const QString& sought) {
    const table::RecordNumber found = seek(order, sought);
    // After a miss the list returns to key order, unless the options keep the surname's.
    if (found == 0 && !options_.missKeepsTagOrder)
        orderBy(which_.byKey);
    return found;
}

/// The deaths have no tag over both surnames, so those of the first are read until one has the second.
table::RecordNumber RecordList::findDeceased(const Search& search) {
    const std::string first = text::toStored(search.firstSurname);
    const std::string second = text::toStored(search.secondSurname);
    // A cursor of its own leaves the list's order untouched unless a record is found.
    table::Cursor rows = records_.cursor(which_.byFirstSurname, {.filter = options_.filter});
    // Equal surnames stand together in this tag, so the first different one ends the search. The
    // first surname must match whole even without `wholeValues`; only the second may then be a
    // beginning, as "LO" for "LOPEZ".
    for (bool more = rows.seek(first); more && rows->trimmed(site::defunciones.id22apepat) == first;
         more = rows.next()) {
        const std::string_view stored = rows->trimmed(site::defunciones.id23apemat);
        if (options_.wholeValues ? stored == second : stored.starts_with(second)) {
            orderBy(which_.byFirstSurname);
            return rows.record();
        }
    }
    return 0;
}

// With a `codregistr` 6 wide, "57" becomes "000057".
QString recordNumberOf(const site::Register& which, const QString& typed) {
    return text::zeroPadded(typed, static_cast<qsizetype>(which.codregistr.width()));
}

} // namespace quorvane::registers
