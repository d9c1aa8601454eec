/*
 * Paints the progress of a merge as a bar and a percentage, skipping calls that come too soon
 * after the last paint.
 */
#include "exchange/screens/merge_bar.h"

#include "forms/desk.h"
#include "forms/screen.h"

#include <QProgressBar>

namespace quorvane::exchange {
namespace {

constexpr qint64 barUnits = 300;
constexpr int millisecondsBetweenPaints = 50;

// Rounds to the nearest whole for a dividend of zero or more and a divisor above zero: 5 by 3
// gives 13 / 6 = 2.
qint64 roundedQuotient(qint64 dividend, qint64 divisor) {
    return (2 * dividend + divisor) / (2 * divisor);
}

} // namespace

MergeBar::MergeBar(forms::Screen& owner, const Options&)
    : Panel({.caption = "Procesado Registros......"}), owner_(owner), bar_(new QProgressBar) {
    bar_->setTextVisible(false);
    with(forms::row({forms::grow(*bar_), percentage_}));
}

void MergeBar::advance(qint64 merged, qint64 announced) {
    // The first call always paints, as the panel is still hidden, and so does the one that reaches
    // the announced count.
    if (isVisible() && merged != announced && !sincePainted_.hasExpired(millisecondsBetweenPaints))
        return;
    // With 1200 announced the step is 4 and the maximum 301; 600 merged gives the value 151 and
    // 50%.
    const qint64 step = roundedQuotient(announced, barUnits);
    bar_->setMaximum(static_cast<int>(1 + (step > 0 ? announced / step : barUnits)));
    bar_->setValue(static_cast<int>(1 + merged / (step > 0 ? step : barUnits)));
    percentage_.setText(QString::number(roundedQuotient(merged * 100, announced)).rightJustified(3) + "%");
    show();
    owner_.desk().breathe();
    sincePainted_.start();
}

} // namespace quorvane::exchange
