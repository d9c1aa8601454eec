/*
 * Chooses the underlying cause from the codes of one pass and records in words which rules led to
 * it. A full causal chain is tried first by the caller; otherwise the special cases come before
 * the general selection, and only a choice marked open to linkage goes on to the linkage tables.
 * Each step changes the same Choice, appending to its terms and replacing its cause, so the order
 * of the steps decides both the code and the explanation.
 */
#include "causes/selection_rules.h"

#include "causes/pass.h"
#include "causes/rule_tables.h"
#include "causes/selection.h"

#include <algorithm>

namespace quorvane::causes {
namespace {

using catalogs::CodeRange;

const CodeRange externalCauses{"V01", "Y98"};
// The first part of the external causes. Tetanus displaces only these: beside A35, an external
// cause from X60 on is left to the general selection.
const CodeRange accidents{"V01", "X59"};
const CodeRange malignantNeoplasms{"C00", "C97"};
const CodeRange hivDisease{"B20", "B24"};
const CodeRange epilepsy{"G401", "G419"};
const QString tetanus = "A35";

Choice chosenBy(const QString& rule, const QString& code) {
    return {.cause = code, .terms = rule + " (" + code + ")"};
}

QString sum(const QString& selected, const QString& other, const QString& result) {
    return "(" + selected + " + " + other + " = " + result + ")";
}

/// A code that prevails wherever it stands: its line only decides which rule is named.
std::optional<Choice> prevailing(const QString& code, const Pass& pass) {
    // A single line is left to the general selection, which names it PG and, unlike this function,
    // opens it to linkage.
    if (pass.lastLine() == 1)
        return std::nullopt;
    // On a form of three lines, a lower line of 3 gives PG, 1 or 2 gives RS1, and 0 gives RS2.
    const int line = pass.lowerLineOf(code);
    return chosenBy(line == 0 ? "RS2" : line == pass.lastLine() ? "PG" : "RS1", code);
}

/// Tetanus is the cause rather than the accident that let it in, unless a fit brought the accident about.
Choice accidentWithTetanus(const QString& accident, const Pass& pass, Coder& coder) {
    Choice choice = chosenBy("RS2", accident);
    if (pass.REVISA(epilepsy) > 0) {
        const auto fit =
            std::ranges::find_if(pass.pairs(), [](const Pair& pair) { return pair.clave.startsWith('G'); });
        // Without a pair for the fit, or with its first pair not resting on the last line, tetanus
        // is the cause at once and the coder is not asked.
        if (fit == pass.pairs().end() || fit->lcomb != pass.lastLine())
            return chosenBy("PG", tetanus);
        // A yes makes the fit the cause. A no falls through to the tetanus modification below, as
        // does a certificate without epilepsy.
        if (coder.clarifies("SD (SECUELA DIRECTA)\n" + mayBeModified(accident, fit->clave)))
            return {.cause = fit->clave, .terms = choice.terms + "+ RS3(" + fit->clave + ")"};
    }
    // For the accident W010 the terms become "RS2 (W010) + RC (W010 + A35 = A35)".
    choice.modify(accident, tetanus, tetanus);
    return choice;
}

// An empty result hands the certificate to the general selection. That happens for epilepsy
// without tetanus, and for tetanus beside an external cause that is no accident.
std::optional<Choice> onlyExternalCause(const QString& code, const Pass& pass, Coder& coder) {
    if (pass.codes().contains(tetanus))
        return accidents.holds(code) ? std::optional(accidentWithTetanus(code, pass, coder)) : std::nullopt;
    return pass.REVISA(epilepsy) > 0 ? std::nullopt : prevailing(code, pass);
}

/// The certificate's only external cause or, without any and without HIV disease, its only malignant neoplasm.
std::optional<Choice> specialCase(const Pass& pass, Coder& coder) {
    // The counts cover the whole pass, so they are taken before the loop. With two external causes
    // neither test below can succeed, since the neoplasm needs a count of 0 and the external cause
    // a count of 1.
    const int xvio = pass.REVISA(externalCauses);
    const int xcan = pass.REVISA(malignantNeoplasms);
    const int xsid = pass.REVISA(hivDisease);
    for (const QString& code : pass.codes()) {
        if (xvio == 1 && externalCauses.holds(code))
            return onlyExternalCause(code, pass, coder);
        if (xcan == 1 && xvio == 0 && xsid == 0 && malignantNeoplasms.holds(code))
            return prevailing(code, pass);
    }
    return std::nullopt;
}

/// The codes accepted as the cause of all that stands above them and, of those, the most often; the lowest line first.
std::vector<Tally> survivorsOf(const Pass& pass) {
    std::vector<Tally> survivors = pass.tally();
    // A code stays only if its two counts agree. Of tallies with veces and result of 3 and 2, 2
    // and 2, 1 and 1, the first goes here and the last goes below, where 2 is the most.
    std::erase_if(survivors, [](const Tally& tally) { return tally.veces != tally.result; });
    // The maximum of an empty range is undefined, hence the test.
    if (!survivors.empty()) {
        const int most = std::ranges::max(survivors, {}, &Tally::veces).veces;
        std::erase_if(survivors, [most](const Tally& tally) { return tally.veces < most; });
    }
    return survivors;
}

Choice generalSelection(const Pass& pass) {
    const std::vector<Tally> survivors = survivorsOf(pass);
    const int line = survivors.empty() ? 0 : pass.lowerLineOf(survivors.front().clave);

    Choice choice;
    if (pass.lastLine() == 1)
        choice = chosenBy("PG", pass.codes().front());
    else if (!survivors.empty())
        choice = chosenBy(survivors.size() == 1 && line == pass.lastLine() ? "PG" : "RS1", survivors.front().clave);
    else if (pass.lastLine() == 2 && pass.kind() == PassKind::WithoutTrivial)
        choice = chosenBy("PG", pass.codes().back());
    else
        return chosenBy("RS2", pass.codes().front());
    // Still 0 when there were no survivors, even though a code was chosen.
    choice.xlinea = line;
    choice.openToLinkage = true;
    return choice;
}

/// Every row is sought for the cause as it stood before, so of several linked codes the lowest on the form decides.
void linkWithAnyCode(Choice& choice, const Pass& pass, const RuleTables& rules) {
    const QString selected = choice.cause;
    for (const QString& other : pass.codes()) {
        if (const auto linked = rules.linkage(selected, other))
            choice.modify(selected, other, *linked);
    }
}

/// `veri` tells that rule 1 made the selection.
void linkWithCodeAbove(Choice& choice, bool veri, const Pass& pass, const RuleTables& rules) {
    // This is the cause as the previous linkage step left it, not necessarily the code first
    // selected. Unlike that step, the search ends at the first pair that is linked.
    const QString selected = choice.cause;
    for (const Pair& pair : pass.pairs()) {
        const auto linked = pair.clave == selected ? rules.linkage(selected, pair.combina) : std::nullopt;
        if (!linked)
            continue;
        // After rule 1 the text reads "RS1 (I10) + RS2 (I10) + RC(I10 + I219 = I219)", when I10 is
        // the cause and I219 stands above it.
        choice.terms += (veri ? " + RS2 (" + selected + ") + RC" : " + RC ") + sum(selected, pair.combina, *linked);
        choice.cause = *linked;
        return;
    }
}

} // namespace

// The caller passes `selected` because `cause` may already hold the result of an earlier row. The
// line first selected is left as it was.
void Choice::modify(const QString& selected, const QString& other, const QString& result) {
    terms += " + RC " + sum(selected, other, result);
    cause = result;
}

std::optional<Choice> RESTCHECK(const Pass& pass) {
    const auto breaksChain = [](const Pair& pair) { return pair.lcomb == pair.ncomb + 1 && !pair.rescomb; };
    if (pass.lastLine() < 3 || std::ranges::any_of(pass.pairs(), breaksChain))
        return std::nullopt;
    Choice choice = chosenBy("PG", pass.codes().back());
    // The caller compares this with the last line to tell whether an ill-defined cause must be
    // taken off the form.
    choice.xlinea = pass.lastLine();
    return choice;
}

Choice verifica(const Pass& pass, const RuleTables& rules, Coder& coder) {
    if (const auto special = specialCase(pass, coder))
        return *special;
    Choice choice = generalSelection(pass);
    if (choice.openToLinkage) {
        // A choice open to linkage never comes from RS2, so its terms begin with either PG or RS1.
        const bool veri = choice.terms.startsWith("RS1");
        linkWithAnyCode(choice, pass, rules);
        linkWithCodeAbove(choice, veri, pass, rules);
    }
    return choice;
}

// Looks for the cause as the upper code of a pair, where the linkage with a code above looks for
// it as the lower one. The search does not stop at a match: the terms name every linked code, and
// the last one becomes the cause.
void applyRule3(Choice& choice, const Pass& pass, const RuleTables& rules) {
    const QString selected = choice.cause;
    for (const Pair& pair : pass.pairs()) {
        if (const auto linked = pair.combina == selected ? rules.linkage(selected, pair.clave) : std::nullopt) {
            choice.terms += " + RS3 (" + *linked + ")";
            choice.cause = *linked;
        }
    }
}

QString mayBeModified(const QString& code, const QString& other) {
    return code + " Puede ser modificado por " + other + " en este caso ? ";
}

} // namespace quorvane::causes
