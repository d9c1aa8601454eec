#include "causes/selection.h"

#include "catalogs/code_classes.h"
#include "causes/pass.h"
#include "causes/rule_tables.h"
#include "causes/selection_rules.h"

namespace quorvane::causes {
namespace {

/// The infections, and the lymphomas and sarcoma, that the combination codes of HIV disease are made of.
int countCombinable(const Pass& pass) {
    static const catalogs::CodeRange ranges[]{{"C460", "C469"}, {"C810", "C969"}, {"A000", "B199"},
                                              {"B250", "B499"}, {"B580", "B649"}, {"J120", "J189"}};
    int count = 0;
    for (const catalogs::CodeRange& range : ranges)
        count += pass.REVISA(range);
    return count;
}

/// One call of `CAUSAS`.
class Run {
public:
    Run(const QStringList& lines, const RuleTables& rules, Coder& coder) : rules_(rules), coder_(coder) {
        for (const QString& line : lines)
            lines_ << catalogs::plainCode(line);
    }

    Selection select() {
        const Pass first(lines_, PassKind::First, rules_);
        if (const auto chain = RESTCHECK(first))
            choice_ = *chain;
        else
            choose(first);

        if (catalogs::isIllDefined(choice_.cause)) {
            if (choice_.xlinea == first.lastLine())
                lines_.removeLast();
            reselect(PassKind::WithoutIllDefined, "RA");
        }
        if (catalogs::DATOS_RB.contains(choice_.cause))
            reselect(PassKind::WithoutTrivial, "RB");
        if (rs3_ > 1)
            concluye();
        return catalogs::isInjury(choice_.cause) ? withExternalCause()
                                                 : explained(choice_.cause, history_ + choice_.terms);
    }

private:
    void choose(const Pass& pass) {
        choice_ = verifica(pass, rules_, coder_);
        if (choice_.openToLinkage)
            rs3_ += countCombinable(pass);
    }

    /// Rules A and B select again as if the ill-defined, or the trivial, conditions had not been written.
    void reselect(PassKind kind, const QString& rule) {
        // After both rules the explanation tells of the first only.
        if (history_.isEmpty())
            history_ = choice_.terms + " + " + rule + " + ";
        const Pass pass(lines_, kind, rules_);
        choose(pass);
        applyRule3(choice_, pass, rules_);
    }

    /// Every row is matched against the cause as it stood before, so the last row applied or answered decides.
    void concluye() {
        const QString selected = choice_.cause;
        const std::vector<Combination> combinations = rules_.combinationsOf(selected);
        for (const QString& other : lines_) {
            for (const Combination& row : combinations) {
                if (!row.others.holds(other))
                    continue;
                if (!row.asks || coder_.clarifies("AMC (Asociación, con Mención de, con Combinación) -> " + selected +
                                                  "\n" + mayBeModified(selected, other)))
                    choice_.modify(selected, other, row.combina);
                else
                    choice_.cause = selected;
            }
        }
    }

    Selection withExternalCause() {
        const ExternalCause external = coder_.externalCauseOf(choice_.cause);
        Selection selection = explained(external.dato1, choice_.terms + " + Causa Externa (" + external.dato1 + ")");
        selection.external = external;
        return selection;
    }

    Selection explained(const QString& cause, const QString& terms) const {
        return {.cbasica = cause,
                .CCBASICA = choice_.cause,
                .resp = "Causa Básica: " + cause + "\rExplicación    : " + terms};
    }

    const RuleTables& rules_;
    Coder& coder_;
    QStringList lines_; ///< the lines still in use
    Choice choice_;
    QString history_; ///< the rules applied before the first re-run, and the name of that re-run
    int rs3_ = 0;     ///< the combinable codes, counted again by every pass that reaches the linkage
};

} // namespace

Selection CAUSAS(const QStringList& lines, const RuleTables& rules, Coder& coder) {
    return lines.isEmpty() ? Selection{} : Run(lines, rules, coder).select();
}

} // namespace quorvane::causes
