/*
 * Prepares one pass over the lines of a certificate. The constructor stores the codes, then
 * COMBINA() builds the pairs and CAUSANTE() judges them by the rule tables and fills the tally.
 * That order matters, since the tally is made from the pairs alone.
 */
#include "causes/pass.h"

#include "catalogs/code_classes.h"
#include "causes/rule_tables.h"

#include <algorithm>

namespace quorvane::causes {

Pass::Pass(QStringList lines, PassKind kind, const RuleTables& rules) : kind_(kind), tempo3_(std::move(lines)) {
    COMBINA();
    CAUSANTE(rules);
}

int Pass::REVISA(const catalogs::CodeRange& range) const {
    return static_cast<int>(std::ranges::count_if(tempo3_, [&](const QString& code) { return range.holds(code); }));
}

int Pass::lowerLineOf(const QString& code) const {
    const auto pair = std::ranges::find(tempo1_, code, &Pair::clave);
    return pair == tempo1_.end() ? 0 : pair->lcomb;
}

void Pass::COMBINA() {
    // A lone condition is paired with itself, as if it had been written again on line b.
    if (lastLine() == 1)
        tempo1_.push_back({.clave = tempo3_.front(), .combina = tempo3_.front(), .lcomb = 2, .ncomb = 1});
    // Three lines give the pairs 3-2, 3-1 and 2-1, in that order, on which lowerLineOf() and the
    // tally's order rest.
    for (int lower = lastLine(); lower > 1; --lower) {
        for (int upper = lower - 1; upper >= 1; --upper)
            tempo1_.push_back({tempo3_[lower - 1], tempo3_[upper - 1], lower, upper});
    }
    // One excluded code on either side drops the pair; `tempo3_` is untouched, so REVISA() still
    // counts that code.
    std::erase_if(tempo1_, [this](const Pair& pair) { return leavesOut(pair.clave) || leavesOut(pair.combina); });
}

void Pass::CAUSANTE(const RuleTables& rules) {
    for (Pair& pair : tempo1_) {
        const int acceptances = rules.acceptances(pair.clave, pair.combina);
        pair.rescomb = acceptances > 0;
        Tally& tally = tallyOf(pair.clave);
        // A code with one pair accepted by two rows and another by none ends with `veces` 3 and
        // `result` 2.
        tally.veces += std::max(acceptances, 1);
        tally.result += acceptances;
    }
}

bool Pass::leavesOut(const QString& code) const {
    // The whole chapter of symptoms goes, R95 with it.
    if (kind_ == PassKind::WithoutIllDefined)
        return code.startsWith('R');
    return kind_ == PassKind::WithoutTrivial && catalogs::DATOS_RB.contains(code);
}

Tally& Pass::tallyOf(const QString& code) {
    const auto tally = std::ranges::find(tempo2_, code, &Tally::clave);
    // The reference holds only until the next code is added, which may move the vector's elements.
    return tally != tempo2_.end() ? *tally : tempo2_.emplace_back(Tally{.clave = code});
}

} // namespace quorvane::causes
