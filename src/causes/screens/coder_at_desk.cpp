/*
 * Connects the cause selection to the screen. selectCause() hands CAUSAS a Coder whose answers
 * come from dialogs on the desk, along with the site's rule tables.
 */
#include "causes/rule_tables.h"
#include "causes/screens/dialogs.h"
#include "forms/message.h"

namespace quorvane::causes {
namespace {

class CoderAtDesk final : public Coder {
public:
    CoderAtDesk(forms::Desk& desk, const site::Site& site) : desk_(desk), site_(site) {}

    bool clarifies(const QString& question) override {
        return forms::ask(desk_, "ESCLARECIMIENTO", question, forms::Icon::Question, forms::Answer::No);
    }

    ExternalCause externalCauseOf(const QString& injury) override { return cbext(desk_, site_, injury); }

private:
    forms::Desk& desk_;
    const site::Site& site_;
};

} // namespace

Selection selectCause(forms::Desk& desk, const site::Site& site, const QStringList& lines) {
    CoderAtDesk coder(desk, site);
    // The tables are opened anew for each selection and last until CAUSAS returns.
    return CAUSAS(lines, RuleTables(site), coder);
}

} // namespace quorvane::causes
