#include "exchange/reception.h"

#include "exchange/arrival.h"
#include "table/conversion.h"

#include <algorithm>
#include <array>

namespace quorvane::exchange {
namespace {

PackageName nameOf(const site::Register& which, const std::filesystem::path& archive) {
    const QString path = text::fromPath(archive);
    const auto name = packageNameIn(which, path);
    if (!name)
        throw Stopped("El archivo " + path.toStdString() + "\n No es un Envio");
    return *name;
}

void emptyUnprocessed(const site::Site& site) {
    auto unprocessed = site.open(site::regnoproce);
    if (!unprocessed.clear())
        throw table::Error(table::Error::Kind::InUse, unprocessed.path());
}

std::vector<std::filesystem::path> tablesIn(const std::filesystem::path& recep, const PackageName& name) {
    return {recep / text::toPath(name.dataTable()), recep / text::toPath(name.logTable())};
}

/// A package that could not be merged is unpacked again for another try, so nothing of it stays in `Recep`, whatever
/// it was that failed: on a full disk, its tables are the room that the clerks need. Others may have saved since it
/// was unpacked, so the room of the merge is weighed again before it begins.
class RemovedUnlessMerged {
public:
    RemovedUnlessMerged(const WorkArea& area, std::vector<std::filesystem::path> tables)
        : area_(area), tables_(std::move(tables)) {}
    RemovedUnlessMerged(const RemovedUnlessMerged&) = delete;
    RemovedUnlessMerged& operator=(const RemovedUnlessMerged&) = delete;
    ~RemovedUnlessMerged() {
        if (std::uncaught_exceptions() > failing_)
            area_.removeFromRecep(tables_);
    }

private:
    const WorkArea& area_;
    std::vector<std::filesystem::path> tables_;
    int failing_ = std::uncaught_exceptions();
};

} // namespace

Reception::Reception(const site::Site& site, const site::Register& which, const std::filesystem::path& archive,
                     const Progress& progress)
    : site_(site), which_(which), name_(nameOf(which, archive)), area_(site), package_(unpack(archive, progress)) {}

bool Reception::unpacked() const {
    return area_.holds(tablesIn(area_.recep(), name_));
}

IncomingPackage Reception::unpack(const std::filesystem::path& archive, const Progress& progress) const {
    area_.emptyRecep(archive);
    const auto takes = [this](const Room& unpacking, std::uint64_t rows) {
        return receptionTakes(site_, which_, unpacking, rows);
    };
    return IncomingPackage::unpack(which_, {archive, name_, area_.recep(), takes}, site_.files(), progress);
}

// A site numbers its packages of a register one after another, so one that comes with a lower number than a package
// already merged from the same site was made before it, even on the same day. Numbers of different sites are not
// comparable.
bool Reception::followsALaterPackage() const {
    const site::PackageLog& log = which_.receptionLog;
    const qint64 number = logRow().integer(log.numenvio);
    const auto fromTheSender = [&](const table::RowView& merged) {
        return std::ranges::all_of(std::array{&log.cdisa, &log.cred, &log.cmred, &log.ptodig},
                                   [&](const table::Column* code) { return merged.raw(*code) == logRow().raw(*code); });
    };
    return site_.open(which_.receptionLog)
        .findFirst([&](const table::RowView& merged) {
            return merged.integer(log.numenvio) > number && fromTheSender(merged);
        })
        .has_value();
}

std::size_t Reception::countOlder(const Progress& progress) const {
    // A record keeps only the day of its last change, so a correction made on the day of the first send is told from
    // the first version by the order of the packages alone. Answers that are already held lose nothing when they come
    // again.
    const bool afterALaterPackage = followsALaterPackage();
    // Never committed: a batch finds a run of records faster than the table does one by one.
    auto records = site_.open(which_.table).batch();
    std::size_t older = 0;
    package_.records().scan(progress, Stage::Checking, [&](const table::RowView& arrived) {
        const auto held = records.find(which_.byKey, which_.byKey.key().of(arrived));
        if (held && (arrived.date(which_.fecmodreg) < held->date(which_.fecmodreg) ||
                     (afterALaterPackage && !sameAnswers(which_, arrived, *held))))
            ++older;
    });
    return older;
}

MergeCounts Reception::merge(const Progress& progress) const {
    const RemovedUnlessMerged unpacked(area_, tablesIn(area_.recep(), name_));
    mergeTakes(site_, which_, package_.records().size()).check("La recepción de " + name_.archive().toStdString());
    table::Table log = site_.open(which_.receptionLog);
    if (which_ == site::births)
        emptyUnprocessed(site_);
    const MergeCounts counts = mergeRecords(progress);
    log.append(receptionRow(counts));
    return counts;
}

MergeCounts Reception::mergeRecords(const Progress& progress) const {
    table::Table records = site_.open(which_.table);
    auto batch = records.batch();
    MergeCounts counts;
    package_.records().scan(progress, Stage::Merging, [&](const table::RowView& arrived) {
        const std::string key = which_.byKey.key().of(arrived);
        const auto held = batch.find(which_.byKey, key);
        if (!held) {
            batch.append(storedAsNew(which_, arrived));
            ++counts.nuevos;
        } else if (batch.rewrite(held->record(), storedOver(which_, arrived, *held))) {
            ++counts.actualizad;
        } else {
            throw Stopped("Otro usuario está modificando el registro " + key +
                          ".\nNo se grabó ningún registro: vuelva a procesar el envío cuando haya terminado.");
        }
    });
    batch.commit();
    return counts;
}

table::Row Reception::receptionRow(const MergeCounts& counts) const {
    const site::ReceptionLog& log = which_.receptionLog;
    table::Row row = table::Conversion(which_.sendLog, log)(logRow());
    text::put(row, log.fecharecep, site_.today());
    return row.set(log.nuevos, counts.nuevos).set(log.actualizad, counts.actualizad).set(log.noproces, counts.total());
}

} // namespace quorvane::exchange
