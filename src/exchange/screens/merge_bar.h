#pragma once

#include "forms/panels.h"

#include <QElapsedTimer>

class QProgressBar;

namespace quorvane::exchange {

/// The progress of a merge, measured against the count that the package announces. A package that holds more or fewer
/// records than that shows it by ending above or below 100%.
class MergeBar : public forms::Panel {
public:
    MergeBar(forms::Screen& owner, const Options&);

    /// Shows the panel and keeps the window painted; cheap enough to call for every record.
    void advance(qint64 merged, qint64 announced);

private:
    forms::Screen& owner_;
    QProgressBar* bar_;
    QLabel& percentage_ = forms::label({}, "lblporcentaje");
    QElapsedTimer sincePainted_;
};

} // namespace quorvane::exchange
