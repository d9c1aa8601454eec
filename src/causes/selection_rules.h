#pragma once

#include <QString>

#include <optional>

namespace quorvane::causes {

class Coder;
class Pass;
class RuleTables;

/// A cause, and how the rules of ICD-10 came to it. In the terms PG is the general principle, RS1 to RS3 are the
/// selection rules, and RC is a modification by linkage or combination with another certified code.
struct Choice {
    QString cause;
    QString terms;              ///< such as "PG (I10) + RC (I10 + I219 = I219)"
    int xlinea = 0;             ///< the line of the code first selected; 0 when no causal sequence led to it
    bool openToLinkage = false; ///< false when the rule that chose it allows no modification

    /// Records that `selected`, together with `other`, is coded as `result`.
    void modify(const QString& selected, const QString& other, const QString& result);
};

/// Three or four lines, each accepted as the cause of the one above it, need no other rule: the lowest is the cause.
[[nodiscard]] std::optional<Choice> RESTCHECK(const Pass& pass);

/// Selects the cause of one pass, and modifies it by the linkages of `tabla_e`.
[[nodiscard]] Choice verifica(const Pass& pass, const RuleTables& rules, Coder& coder);

/// Rule 3, after a re-run: a cause that is a direct sequel of a condition written below it gives way to it.
void applyRule3(Choice& choice, const Pass& pass, const RuleTables& rules);

/// The end of every question to the coder.
[[nodiscard]] QString mayBeModified(const QString& code, const QString& other);

} // namespace quorvane::causes
