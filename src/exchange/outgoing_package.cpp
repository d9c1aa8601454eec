#include "exchange/outgoing_package.h"

#include "exchange/sending_twins.h"
#include "exchange/zip/writer.h"

namespace quorvane::exchange {

namespace {

/// Refuses the send, before anything is written, when it would carry a record whose number another live row carries.
void refuseTwins(const site::Register& which, const FoundTwins& twins) {
    if (!twins.any())
        return;
    throw Stopped("No se generó el envío: hay certificados con un mismo número de registro.\n" +
                  describeTwins(which, twins.named, twins.more) +
                  "Anule en \"Eliminar Registro\" uno de los dos, el que se digitará de nuevo; digítelo en \"Nuevo "
                  "Registro\", que le dará otro número, y genere otra vez el envío.");
}

} // namespace

OutgoingPackage::OutgoingPackage(const Dispatch& dispatch, Contents contents)
    : dispatch_(dispatch), which_(dispatch.which), contents_(std::move(contents)), area_(dispatch.site),
      records_(dispatch.site.open(which_.table)), log_(dispatch.site.open(which_.sendLog)), number_(nextNumber()),
      name_(packageName(which_, dispatch.site.identity(), number_)) {
    area_.checkDestination(dispatch.destination);
    area_.emptyRecep();
    data_ = writeRecords();
    if (travelling_.empty())
        throw Stopped("No Existen registros para procesar");
}

SentPackage OutgoingPackage::send(table::Row logRow) {
    const site::Site& site = dispatch_.site;
    const auto folder = dispatch_.destination.empty() ? site.crutadata() : dispatch_.destination;
    const auto path = folder / text::toPath(name_.archive());

    sign(logRow);
    removeDrafts(folder);
    ZipWriter archive(path, {data_->path(), writeLogTable(logRow)}, site.files(), dispatch_.progress);
    advanceCounter();
    archive.publish();
    const std::size_t stillDue = logAndMark(logRow);
    return {.name = name_, .archive = path, .logRow = std::move(logRow), .records = size(), .stillDue = stillDue};
}

// A send cut off after the counter moved on left its archive half made, under a name that no later package takes.
// While this one has the work area no other send of this site is writing one.
void OutgoingPackage::removeDrafts(const std::filesystem::path& folder) const {
    try {
        site::removeFiles(dispatch_.site.files(), folder, [this](const std::filesystem::path& file) {
            return isPackageDraft(which_, dispatch_.site.identity(), text::fromPath(file.filename()));
        });
    } catch (const table::Error&) {
        // A folder that cannot be read cannot be written either, and the archive then says so.
    }
}

qint64 OutgoingPackage::nextNumber() const {
    const qint64 number = dispatch_.site.onlyRow(which_.counter).integer(which_.nextPackage);
    if (number < 0 || number > lastPackageNumber)
        throw Stopped("Se agotaron los números de envío: el último posible es el 9999.");
    return number;
}

table::Row& OutgoingPackage::stamp(table::Row& record) const {
    return contents_.stampsNumber ? record.set(which_.numenvio, number_) : record;
}

table::Table OutgoingPackage::writeRecords() {
    // An empty batch keeps writers waiting, so that no record changes between being chosen and being copied.
    auto still = records_.batch();
    Selection selection = select(records_, contents_.choice, &which_.byKey.key());
    refuseTwins(which_, takeOutAnnulledTwins(records_, which_, selection));
    Meter meter(dispatch_.progress, Stage::Copying, selection.records.size());
    const table::Layout& columns = which_.table;
    auto data = table::Table::create(area_.recep() / text::toPath(name_.dataTable()), columns, dispatch_.site.files());
    auto batch = data.batch();
    for (const table::RecordNumber record : selection.records) {
        meter.advance();
        table::Row row = still.read(record);
        const std::string_view number = row.raw(which_.codregistr);
        if (travelling_.empty() || number < lowestNumber_)
            lowestNumber_ = number;
        if (number > highestNumber_)
            highestNumber_ = number;
        batch.append(stamp(row));
        travelling_.push_back(record);
    }
    batch.commit();
    return data;
}

void OutgoingPackage::sign(table::Row& logRow) const {
    const site::SendLog& log = which_.sendLog;
    const site::Identity& sender = dispatch_.site.identity();
    const QDateTime now = dispatch_.site.now();
    logRow.set(log.numenvio, number_);
    text::put(logRow, log.fecenvio, now.date());
    text::put(logRow, log.horaenvio, now.toString("HH:mm:ss"));
    text::put(logRow, log.cdisa, sender.glo_ccoddisa);
    text::put(logRow, log.cred, sender.glo_ccodred);
    text::put(logRow, log.cmred, sender.glo_ccodmicrored);
    text::put(logRow, log.ptodig, sender.glo_cptodig);
    text::put(logRow, log.usuario, dispatch_.site.user().glo_codusu);
    text::put(logRow, log.nombrearch, name_.base);
    // What it carries, whatever an earlier package of the same records said: above, the reception sets one against
    // the other.
    logRow.set(log.cantreg, size());
}

std::filesystem::path OutgoingPackage::writeLogTable(const table::Row& logRow) const {
    auto table = log_.copyTo(area_.recep() / text::toPath(name_.logTable()), [this](const table::RowView& row) {
        return row.integer(which_.sendLog.numenvio) == number_;
    });
    table.append(logRow);
    return table.path();
}

void OutgoingPackage::advanceCounter() const {
    auto counter = dispatch_.site.lockOnlyRow(which_.counter);
    if (!counter)
        throw table::Error(table::Error::Kind::InUse, which_.counter.file());
    counter->row().set(which_.nextPackage, number_ + 1);
    counter->save();
}

std::size_t OutgoingPackage::logAndMark(const table::Row& logRow) {
    const table::RecordNumber logged = log_.append(logRow);
    try {
        return contents_.stateAfter.empty() ? 0 : mark();
    } catch (const table::Error&) {
        // The records are still due, so the log must not say that they went.
        std::ignore = log_.remove(logged);
        throw;
    }
}

std::size_t OutgoingPackage::mark() {
    Meter meter(dispatch_.progress, Stage::Marking, size());
    std::size_t stillDue = 0;
    auto batch = records_.batch();
    data_->scan([&](const table::RowView& travelled) {
        const table::RecordNumber record = travelling_.at(travelled.record() - 1);
        table::Row row = batch.read(record);
        const bool unchanged = stamp(row).bytes() == travelled.bytes();
        if (!unchanged || !batch.rewrite(record, row.set(which_.table.estado, contents_.stateAfter)))
            ++stillDue;
        meter.advance();
    });
    batch.commit();
    return stillDue;
}

} // namespace quorvane::exchange
