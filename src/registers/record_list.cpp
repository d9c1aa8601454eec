#include "registers/record_list.h"

namespace quorvane::registers {

RecordList::RecordList(const site::Site& site, const site::Register& which, Options options)
    : site_(site), which_(which), options_(std::move(options)), records_(site.open(which.table)),
      storedAtOpening_(records_.size()) {}

table::Cursor RecordList::sorted(const table::Tag& order, bool descending) const {
    table::Cursor cursor = records_.cursor(order, {.filter = options_.filter, .descending = descending});
    cursor.first();
    return cursor;
}

RecordList::Outcome RecordList::find(const Search& search, const table::Cursor& current) const {
    switch (search.by) {
    case SearchBy::Number:
        return seek(which_.byKey, site_.identity().glo_ccadclave() + recordNumberOf(which_, search.number),
                    which_.byKey, current);
    case SearchBy::FirstSurname:
        return seekSurname(which_.byFirstSurname, search.firstSurname, current);
    case SearchBy::SecondSurname:
        return seekSurname(which_.bySecondSurname, search.secondSurname, current);
    case SearchBy::BothSurnames:
        return which_ == site::deaths
                   ? findDeceased(search, current)
                   : seekSurname(site::nacidviv.byBothSurnames, search.firstSurname + search.secondSurname, current);
    case SearchBy::FormNumber:
        break;
    }
    return seek(which_.bySerial, search.formNumber, which_.bySerial, current);
}

table::Cursor RecordList::over(const table::Tag& order) const {
    return records_.cursor(order, {.filter = options_.filter});
}

table::Cursor RecordList::at(const table::Tag& order, const table::Cursor& current) const {
    table::Cursor cursor = over(order);
    if (current.onRow())
        cursor.goTo(current.record());
    else if (cursor.last())
        cursor.next();
    return cursor;
}

RecordList::Outcome RecordList::seek(const table::Tag& order, const QString& sought, const table::Tag& orderAfterMiss,
                                     const table::Cursor& current) const {
    table::Cursor cursor = over(order);
    const table::Key key = text::toStored(sought);
    if (options_.wholeValues ? cursor.seek(key) : cursor.seekPrefix(key))
        return {true, cursor};
    return {false, at(orderAfterMiss, current)};
}

RecordList::Outcome RecordList::seekSurname(const table::Tag& order, const QString& sought,
                                            const table::Cursor& current) const {
    return seek(order, sought, options_.missKeepsTagOrder ? order : which_.byKey, current);
}

/// The deaths have no tag over both surnames, so those of the first are read until one has the second.
RecordList::Outcome RecordList::findDeceased(const Search& search, const table::Cursor& current) const {
    const std::string first = text::toStored(search.firstSurname);
    const std::string second = text::toStored(search.secondSurname);
    table::Cursor cursor = over(which_.byFirstSurname);
    for (bool more = cursor.seek(first); more && cursor->trimmed(site::defunciones.id22apepat) == first;
         more = cursor.next()) {
        const std::string_view stored = cursor->trimmed(site::defunciones.id23apemat);
        if (options_.wholeValues ? stored == second : stored.starts_with(second))
            return {true, cursor};
    }
    return {false, current};
}

QString recordNumberOf(const site::Register& which, const QString& typed) {
    return text::zeroPadded(typed, static_cast<qsizetype>(which.codregistr.width()));
}

} // namespace quorvane::registers
