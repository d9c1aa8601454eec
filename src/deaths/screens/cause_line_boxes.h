#pragma once

#include "deaths/cause_checks.h"
#include "deaths/screens/deceased_block.h"

namespace quorvane::forms {
class Panel;
}

namespace quorvane::deaths {

/// The title of the warnings and questions about causes.
inline const QString causesTitle = "Modulo de Defunciones";

/// The six cause lines: for each its wording, its ICD-10 code and its interval.
class CauseLineBoxes {
public:
    CauseLineBoxes(Sheet& sheet, const DeceasedBlock& deceased);
    CauseLineBoxes(const CauseLineBoxes&) = delete;

    /// For a forms::form: a heading and the letter of a line, then its boxes.
    [[nodiscard]] std::vector<forms::Item> line(std::size_t index, const QString& heading = {});

    [[nodiscard]] CauseLines typed() const;
    [[nodiscard]] CauseChecks checks() const { return {sheet_.cie10, deceased_.deceased()}; }
    [[nodiscard]] forms::Box& code(std::size_t index) const { return *lines_[index].code; }
    [[nodiscard]] forms::Box& wording(std::size_t index) const { return *lines_[index].wording; }

    /// Makes a box for an ICD-10 code, with the manners that those of the lines and of the basic cause share.
    [[nodiscard]] forms::Box& addCodeBox(const QString& name, const table::Column& column, bool keepsValidation);

    /// The hint "F2-Buscar" of such a box.
    [[nodiscard]] static QLabel& searchHint(forms::Box& code);

    /// Moves the lines of the chain up into its gaps. The clerk has confirmed them, and is not asked again.
    void closeGaps();

    void hideDescription() const;

private:
    struct Line {
        forms::Box* wording;
        forms::Box* code;
        forms::Box* interval;
    };

    void connectLine(std::size_t index);
    void connectInterval(std::size_t index);
    [[nodiscard]] forms::Verdict checkCode(std::size_t index);
    [[nodiscard]] forms::Verdict checkInterval(std::size_t index);
    void search(std::size_t index);
    void showDescription(std::size_t index, const QWidget& letter);

    Sheet& sheet_;
    const DeceasedBlock& deceased_;
    forms::Panel& cntcie10_;
    QLabel& describedCode_ = forms::label({}, "describedCode");
    QLabel& description_ = forms::label({}, "description");
    std::vector<Line> lines_;
    bool LFLAGMESTRA = true;    ///< A coded line is shown for confirmation when its box is left.
    bool LFLAGintervalo = true; ///< Nothing has been typed in the interval box since the cursor came to it.
};

} // namespace quorvane::deaths
