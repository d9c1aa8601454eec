#pragma once

#include "deaths/screens/cause_line_boxes.h"

namespace quorvane::deaths {

/// The basic cause, which is what the coder says it is, and the cause that the rules of ICD-10 would select.
class BasicCauseBoxes {
public:
    BasicCauseBoxes(Sheet& sheet, CauseLineBoxes& lines);
    BasicCauseBoxes(const BasicCauseBoxes&) = delete;

    [[nodiscard]] forms::Item item() const;

    /// The button that asks for the suggestion, and the panel that shows it while the cursor stays on the button.
    [[nodiscard]] forms::Item suggestionItem();

    forms::Box& code;

private:
    [[nodiscard]] forms::Verdict check();
    void askForExternalCause();
    void search();

    /// Closes the gaps of the chain and runs the selection on it. Of its result only an external cause is kept.
    void datos();

    Sheet& sheet_;
    CauseLineBoxes& lines_;
    forms::Display& description_;
    QLabel& explanation_ = forms::label({}, "Label12");
    QLabel& suggested_ = forms::label({}, "LBLDESCAUSA");
    forms::Panel& suggestion_;
};

} // namespace quorvane::deaths
