#pragma once

#include "catalogs/icd_code.h"

#include <QStringList>

#include <vector>

namespace quorvane::causes {

class RuleTables;

enum class PassKind { First, WithoutIllDefined, WithoutTrivial };

/// The claim that the condition of a lower line gave rise to that of an upper one. Line a is line 1.
struct Pair {
    QString clave;        ///< the lower line's code
    QString combina;      ///< the upper line's code
    int lcomb = 0;        ///< the lower line
    int ncomb = 0;        ///< the upper line
    bool rescomb = false; ///< whether `tabla_d` accepts the claim
};

/// How one lower code fared. A pair counts once for each row of `tabla_d` that accepts it, or once when none does.
struct Tally {
    QString clave;
    int veces = 0;  ///< tests
    int result = 0; ///< acceptances
};

/// The groundwork of one pass over a certificate: its codes, their pairs and the tally of the pairs accepted.
class Pass {
public:
    /// `lines` are plain codes, line a first.
    Pass(QStringList lines, PassKind kind, const RuleTables& rules);

    [[nodiscard]] PassKind kind() const { return kind_; }
    [[nodiscard]] int lastLine() const { return static_cast<int>(tempo3_.size()); }

    /// The lowest line first, each with the lines above it from the nearest to line a.
    [[nodiscard]] const std::vector<Pair>& pairs() const { return tempo1_; }

    /// In the order of each code's first pair.
    [[nodiscard]] const std::vector<Tally>& tally() const { return tempo2_; }

    /// Every line's code: a re-run leaves codes out of the pairs only.
    [[nodiscard]] const QStringList& codes() const { return tempo3_; }

    /// How many of the codes lie in `range`.
    [[nodiscard]] int REVISA(const catalogs::CodeRange& range) const;

    /// The lower line of the first pair whose lower code is `code`; 0 when there is none.
    [[nodiscard]] int lowerLineOf(const QString& code) const;

private:
    void COMBINA();
    void CAUSANTE(const RuleTables& rules);
    [[nodiscard]] bool leavesOut(const QString& code) const;
    Tally& tallyOf(const QString& code);

    PassKind kind_;
    std::vector<Pair> tempo1_;
    std::vector<Tally> tempo2_;
    QStringList tempo3_;
};

} // namespace quorvane::causes
