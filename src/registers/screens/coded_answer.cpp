/*
 * Ties a code box to its catalog. Each change of the box looks the code up again and shows its
 * description, and the check accepts what the same lookup finds. The options decide what an empty
 * box means.
 */
#include "registers/screens/coded_answer.h"

#include "forms/panels.h"

namespace quorvane::registers {

using forms::Verdict;

// The later members are built from options_, since the parameter has been moved from; options_
// must therefore stay the first one declared.
CodedAnswer::CodedAnswer(RecordBoxes& boxes, Options options)
    : options_(std::move(options)), answers_(boxes.site(), options_.catalog),
      box_(boxes.digits(options_.name, options_.column, options_.box, options_.form)),
      description_(boxes.display(options_.descriptionName)) {
    box_.onChanged([this] { description_.setText(meaning().value_or("")); });
    box_.setCheck([this] { return check(); });
    box_.onKey([this](const forms::Key& key) {
        // The flag is assigned, not just raised: Enter on a code sets it to false even if an
        // earlier key left it true.
        if (options_.optional && key.is(Qt::Key_Return))
            box_.owner().cursor().LFLAGVALIDACION1 = box_.isBlank();
        return false;
    });
    if (!options_.helpName.isEmpty())
        addHelpList(options_.helpName, options_.helpTitle, box_, answers_);
}

Verdict CodedAnswer::check() {
    // Comes before takesBlank, which has no effect where a default is set.
    if (box_.isBlank() && !options_.byDefault.isEmpty()) {
        box_.type(options_.byDefault);
        return Verdict::pass();
    }
    return (box_.isBlank() && options_.takesBlank) || meaning() ? Verdict::pass() : options_.refusal;
}

std::optional<QString> CodedAnswer::meaning() const {
    return answers_.describe(box_.isBlank() ? options_.blankMeans : code());
}

void addHelpList(const QString& name, const QString& title, forms::Box& box, const catalogs::Answers& answers) {
    // The catalog is captured by reference, so it must live as long as the help list that calls
    // this.
    const auto entries = [&answers] {
        std::vector<forms::Entry> listed;
        for (const auto& [code, description] : answers.all())
            listed.push_back({code, description});
        return listed;
    };
    box.owner().add<forms::HelpList>(name, {.box = &box, .title = title, .entries = entries});
}

} // namespace quorvane::registers
