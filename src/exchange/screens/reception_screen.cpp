/*
 * Leads the clerk through receiving a package: choose an archive, unpack and inspect it, then
 * merge it and read the counts. enter() moves between the three phases and sets which controls can
 * be used in each. unpack() fills reception_, which consent() and merge() then need; entering any
 * phase other than PackageShown releases it. The lengthy steps run through attempt() or
 * attemptLong(), which report failures and leave the caller to return.
 */
#include "exchange/screens/reception_screen.h"

#include "exchange/screens/long_work.h"

#include <QScopeGuard>

namespace quorvane::exchange {
namespace {

using namespace forms;

constexpr const char* messageTitle = "Proceso de Recepcion";

} // namespace

ReceptionScreen::ReceptionScreen(Desk& desk, const site::Site& site, const site::Register& which)
    : Screen(desk, {.name = screenName("frmrecepciondisa", which),
                    .title = which == site::births ? "PROCESO DE RECEPCION DE ENVIOS"
                                                   : "PROCESO DE RECEPCION DE ENVIOS- DEFUNCIONES"}),
      site_(site), which_(which), source_(*this, site, {.picks = PathBox::Picks::Archive}),
      summary_(*this, site, which) {
    const QString advice = which == site::births ? "Seleccione el Archivo enviado por la DISA (*.ZIP) "
                                                 : "Seleccione el Archivo Enviado (*.ZIP) ";
    setContent(column({
        panel({}, form({{"Ruta de Origen ", grow(source_.item())}, {{}, hint(advice)}})),
        buttons({start_, leave_}),
        package_.with(column({summary_.item(), disagreement_, buttons({merge_, cancel_, next_})})),
        bar_,
        result_.with(row({"Registros Grabados", appended_, gap(18), "Registros Actualizados", replaced_, gap(18),
                          "Total de Registros Procesados", processed_, gap(18), "Registros Omitidos", omitted_})),
        stretch(),
    }));
    // enter() does not govern the bar or the disagreement label, so their first state is set here.
    bar_.hide();
    disagreement_.setWordWrap(true);
    disagreement_.hide();
    enter(Phase::Choosing);
}

// The package is released on entering Choosing or Merged, so nothing may read reception_ after
// those calls. While a package is shown, the button to leave is disabled and the clerk has to
// merge or cancel.
void ReceptionScreen::enter(Phase phase) {
    if (phase != Phase::PackageShown)
        reception_.reset();
    source_.button().setEnabled(phase == Phase::Choosing);
    start_.setEnabled(phase == Phase::Choosing);
    leave_.setEnabled(phase != Phase::PackageShown);
    package_.setVisible(phase != Phase::Choosing);
    merge_.setEnabled(phase == Phase::PackageShown);
    cancel_.setVisible(phase == Phase::PackageShown);
    next_.setVisible(phase == Phase::Merged);
    result_.setVisible(phase == Phase::Merged);
    // Placed last, when the target has already been enabled and made visible for the new phase.
    cursor().place(phase == Phase::Choosing ? source_.button() : phase == Phase::PackageShown ? merge_ : next_);
}

void ReceptionScreen::unpack() {
    if (source_.text().isEmpty())
        return tell("Validacion de Ruta de Origen", "La Ruta de Origen no esta especificada", Icon::None);
    // If construction throws, emplace() leaves the optional empty and the screen is still in
    // Choosing, ready for another try.
    if (!attemptLong(*this, messageTitle,
                     [this](const Progress& progress) { reception_.emplace(site_, which_, source_.path(), progress); }))
        return;
    // The boxes are filled before enter() reveals them, and the warning comes last so that the
    // clerk reads it with the package in view.
    summary_.show(reception_->logRow());
    const QString disagreement = QString::fromStdString(reception_->countDisagreement());
    disagreement_.setText(disagreement);
    disagreement_.setVisible(!disagreement.isEmpty());
    enter(Phase::PackageShown);
    if (!disagreement.isEmpty())
        tell(messageTitle, disagreement, Icon::Warning);
}

// An empty result means that the merge must not go on: the clerk refused a package from this same
// site, or the survey was stopped or failed. Answering No to the second question is not a refusal;
// it gives Kept and the merge proceeds.
std::optional<Corrections> ReceptionScreen::consent() {
    if (reception_->fromThisSite() &&
        !ask(messageTitle,
             "El envío es de este mismo punto de digitación, " + site_.identity().glo_ccadclave() +
                 ": sus registros son los de esta oficina.\n¿Desea procesar el envío?",
             Icon::Warning, Answer::No))
        return std::nullopt;
    Survey survey;
    if (!attemptLong(*this, messageTitle, [&](const Progress& progress) { survey = reception_->survey(progress); }))
        return std::nullopt;
    // Versions older than those held are left out whatever is answered: the summary counts them.
    if (survey.correctedHere == 0)
        return Corrections::Kept;
    return ask(messageTitle,
               QString("Registros corregidos en esta oficina que el envío reemplazaría: %1\n"
                       "Si responde No, se conservarán esas correcciones y se grabará el resto del envío. "
                       "¿Desea reemplazarlas?")
                   .arg(survey.correctedHere),
               Icon::Warning, Answer::No)
               ? Corrections::Replaced
               : Corrections::Kept;
}

void ReceptionScreen::merge() {
    // A merge that fails leaves nothing of the package to merge: it is to be unpacked again.
    const auto unpackAgain = qScopeGuard([this] {
        // This runs on every way out. After success enter() has already released reception_, so
        // the first test ends it. After a refusal the package is shown for another try if it is
        // still unpacked; otherwise the screen returns to Choosing.
        if (reception_ && !reception_->unpacked())
            enter(Phase::Choosing);
    });
    const qint64 announced = reception_->announced();
    // Returning here also keeps zero away from the bar, which divides by the announced count.
    if (announced <= 0) {
        const bool births = which_ == site::births;
        return tell(births ? "Quorvane" : "Recepcion de Envios", "No se encuentran registros para procesar",
                    births ? Icon::None : Icon::Information);
    }

    const auto corrections = consent();
    if (!corrections)
        return;
    MergeCounts counts;
    const auto work = [&] {
        // The guard belongs to the work, so the bar is hidden before attempt() can show a message.
        const auto hideBar = qScopeGuard([this] { bar_.hide(); });
        counts = reception_->merge(
            [&](Stage, std::uint64_t merged, std::uint64_t) {
                // Progress is measured against the announced count and not the total that the
                // merge reports: with 120 announced, 130 merged shows 108%. Returning true each
                // time means that this callback never asks the merge to stop.
                bar_.advance(static_cast<qint64>(merged), announced);
                return true;
            },
            *corrections);
    };
    if (!attempt(*this, messageTitle, work))
        return;
    // The counts are kept in a local and written to their boxes before enter() shows the result
    // panel and releases the reception.
    appended_.setText(QString::number(counts.nuevos));
    replaced_.setText(QString::number(counts.actualizad));
    processed_.setText(QString::number(counts.total()));
    omitted_.setText(QString::number(counts.omitidos));
    enter(Phase::Merged);
}

} // namespace quorvane::exchange
