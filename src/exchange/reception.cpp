#include "exchange/reception.h"

#include "exchange/arrival.h"
#include "site/origins.h"
#include "table/conversion.h"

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

// A sender that counted what it meant to send, not what it sent, would have the office take a short package for a whole
// one: what is missing is told in words, beside the count, before anything is merged.
std::string Reception::countDisagreement() const {
    if (announced() >= 0 && static_cast<std::uint64_t>(announced()) == carried())
        return {};
    return "El envío dice traer " + std::to_string(announced()) + " registros y trae " + std::to_string(carried()) +
           ": se procesarán los que trae. Pida al lugar de Origen que revise el envío.";
}

bool Reception::fromThisSite() const {
    const site::SendLog& log = which_.sendLog;
    const site::Identity& own = site_.identity();
    return text::trimmed(logRow(), log.cdisa) == own.glo_ccoddisa &&
           text::trimmed(logRow(), log.cred) == own.glo_ccodred &&
           text::trimmed(logRow(), log.cmred) == own.glo_ccodmicrored &&
           text::trimmed(logRow(), log.ptodig) == own.glo_cptodig;
}

bool Reception::fromTheSender(const table::RowView& origin) const {
    const site::SendLog& log = which_.sendLog;
    const site::Origin& noted = which_.origin;
    return origin.raw(noted.cdisa) == logRow().raw(log.cdisa) && origin.raw(noted.cred) == logRow().raw(log.cred) &&
           origin.raw(noted.cmred) == logRow().raw(log.cmred) && origin.raw(noted.ptodig) == logRow().raw(log.ptodig);
}

// A record keeps only the day of its last change, so two versions of one day are told apart by the packages that
// brought them: a site numbers its packages of a register one after another, so of two from one sender the one with
// the lower number was made first, whatever their kinds. Numbers of different senders are not comparable, and where
// this office does not know which package brought the version held, the day alone decides. A note that is not of the
// answers held tells nothing of them: a restore, or a save that failed half way, left it.
Reception::Verdict Reception::judge(const table::RowView& arrived, const std::optional<table::Row>& held,
                                    const std::optional<table::Row>& noted) const {
    if (!held)
        return Verdict::New;
    if (arrived.date(which_.fecmodreg) < held->date(which_.fecmodreg))
        return Verdict::Older;
    if (!noted || !site::describes(which_, *noted, *held))
        return Verdict::Newer;
    if (fromTheSender(*noted) && logRow().integer(which_.sendLog.numenvio) < noted->integer(which_.origin.numenvio))
        return Verdict::Older;
    if (site::correctedHere(which_, *noted) && !sameAnswers(which_, arrived, *held))
        return Verdict::CorrectedHere;
    return Verdict::Newer;
}

Survey Reception::survey(const Progress& progress) const {
    // Never committed: a batch finds a run of records faster than the table does one by one.
    auto records = site_.open(which_.table).batch();
    auto origins = site_.openMade(which_.origin).batch();
    Survey survey;
    package_.records().scan(progress, Stage::Checking, [&](const table::RowView& arrived) {
        const std::string key = site::originKey(which_, arrived);
        const auto held = records.find(which_.byKey, key);
        const auto noted = held ? origins.find(which_.origin.byKey, key) : std::nullopt;
        switch (judge(arrived, held, noted)) {
        case Verdict::Older:
            ++survey.older;
            break;
        case Verdict::CorrectedHere:
            ++survey.correctedHere;
            break;
        default:
            break;
        }
    });
    return survey;
}

MergeCounts Reception::merge(const Progress& progress, Corrections corrections) const {
    const RemovedUnlessMerged unpacked(area_, tablesIn(area_.recep(), name_));
    mergeTakes(site_, which_, package_.records().size()).check("La recepción de " + name_.archive().toStdString());
    table::Table log = site_.open(which_.receptionLog);
    // Nothing writes rows into it, so emptying it ahead of a merge that is then cut off loses nothing.
    if (which_ == site::births)
        emptyUnprocessed(site_);
    table::Table records = site_.open(which_.table);
    // Wherever they are committed together: the register's batch first, then the notes', then the log's.
    auto batch = records.batch();
    auto origins = site_.openMade(which_.origin).batch();
    const MergeCounts counts = mergeRecords(batch, origins, progress, corrections);
    auto logged = log.batch();
    logged.append(receptionRow(counts));
    // Rows without their log row would have the next run of the package logged as all updated, and rows without
    // their notes would have the day alone judge them.
    table::commitTogether({batch, origins, logged});
    return counts;
}

MergeCounts Reception::mergeRecords(table::Batch& batch, table::Batch& origins, const Progress& progress,
                                    Corrections corrections) const {
    MergeCounts counts;
    package_.records().scan(progress, Stage::Merging, [&](const table::RowView& arrived) {
        const std::string key = site::originKey(which_, arrived);
        const auto held = batch.find(which_.byKey, key);
        const auto noted = origins.find(which_.origin.byKey, key);
        switch (judge(arrived, held, noted)) {
        case Verdict::New:
            batch.append(storedAsNew(which_, arrived));
            ++counts.nuevos;
            break;
        case Verdict::Older:
            ++counts.omitidos;
            return;
        case Verdict::CorrectedHere:
            if (corrections == Corrections::Kept) {
                ++counts.omitidos;
                return;
            }
            [[fallthrough]];
        case Verdict::Newer:
            if (!batch.rewrite(held->record(), storedOver(which_, arrived, *held)))
                throw Stopped("Otro usuario está modificando el registro " + key +
                              ".\nNo se grabó ningún registro: vuelva a procesar el envío cuando haya terminado.");
            ++counts.actualizad;
            break;
        }
        if (!noted)
            origins.append(originRow(arrived, table::Row(which_.origin)));
        else if (!origins.rewrite(noted->record(), originRow(arrived, *noted)))
            throw table::Error(table::Error::Kind::InUse, site_.crutadata() / which_.origin.file());
    });
    return counts;
}

table::Row Reception::originRow(const table::RowView& arrived, table::Row noted) const {
    const site::Origin& origin = which_.origin;
    const site::SendLog& log = which_.sendLog;
    return noted.set(origin.clave, site::originKey(which_, arrived))
        .copy(origin.cdisa, logRow(), log.cdisa)
        .copy(origin.cred, logRow(), log.cred)
        .copy(origin.cmred, logRow(), log.cmred)
        .copy(origin.ptodig, logRow(), log.ptodig)
        .copy(origin.numenvio, logRow(), log.numenvio)
        .set(origin.huella, site::answersPrint(which_, arrived))
        .clear(origin.corregido);
}

table::Row Reception::receptionRow(const MergeCounts& counts) const {
    const site::ReceptionLog& log = which_.receptionLog;
    table::Row row = table::Conversion(which_.sendLog, log)(logRow());
    text::put(row, log.fecharecep, site_.today());
    return row.set(log.nuevos, counts.nuevos).set(log.actualizad, counts.actualizad).set(log.noproces, counts.total());
}

} // namespace quorvane::exchange
