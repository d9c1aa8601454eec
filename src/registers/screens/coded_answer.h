#pragma once

#include "catalogs/answers.h"
#include "registers/screens/record_boxes.h"

namespace quorvane::registers {

/// A question that is answered with a code of a catalog: its box, and the description that follows the typing.
class CodedAnswer {
public:
    struct Options {
        QString name;
        QString descriptionName;
        table::Column column;
        const site::CodeTable& catalog;
        QString helpName; ///< Of the list of valid codes; without a name there is none.
        QString helpTitle;
        forms::Verdict refusal = forms::Verdict::refuse(" Codigo Invalido");
        QString byDefault;       ///< What a box left empty receives.
        bool takesBlank = false; ///< It may be left empty.
        bool optional = false;   ///< Enter skips the check of an empty box, and never that of a code.
        QString blankMeans;      ///< The code that an empty box stands for, if the catalog has it.
        forms::Box::Options box;
        StoredForm form;
    };

    CodedAnswer(RecordBoxes& boxes, Options options);
    CodedAnswer(const CodedAnswer&) = delete;

    /// The box's check, for a question that has more to test or to do and sets its own.
    [[nodiscard]] forms::Verdict check();

    [[nodiscard]] forms::Item item() const { return forms::row({box_, description_}); }
    [[nodiscard]] forms::Box& box() const { return box_; }
    [[nodiscard]] forms::Display& description() const { return description_; }
    [[nodiscard]] QString code() const { return box_.trimmed(); }

private:
    [[nodiscard]] std::optional<QString> meaning() const;

    Options options_;
    catalogs::Answers answers_;
    forms::Box& box_;
    forms::Display& description_;
};

/// Lists the valid answers beside the box while the cursor is in it.
void addHelpList(const QString& name, const QString& title, forms::Box& box, const catalogs::Answers& answers);

} // namespace quorvane::registers
