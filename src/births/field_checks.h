#pragma once

#include "catalogs/limits.h"
#include "registers/use.h"
#include "text/verdict.h"

#include <optional>

// What the numeric boxes of the birth form accept, and what they say when they refuse it.

namespace quorvane::births {

using catalogs::Bounds;
using registers::Use;

/// Sex and literacy have these two answers, and no catalog.
[[nodiscard]] inline bool isOneOrTwo(const QString& typed) {
    return typed == "1" || typed == "2";
}

/// 1 and 9999 grams are codes, not weights, and pass whatever the limits.
[[nodiscard]] text::Verdict checkWeight(int grams, Bounds bounds, Use use);

[[nodiscard]] text::Verdict checkWeeks(int weeks, Bounds bounds, Use use);

/// The code for an unspecified age passes in a new record, and in a stored one that already had it.
[[nodiscard]] text::Verdict checkMotherAge(int years, Bounds bounds, Use use, int storedYears);

/// One of the counts of question 18; `complaint` is the first line of its message.
[[nodiscard]] text::Verdict checkCount(int count, Bounds bounds, const QString& complaint);

/// How the mother's pregnancies ended, this one included.
struct Outcomes {
    int alive = 0;
    int dead = 0;
    int abortions = 0;

    [[nodiscard]] int sum() const { return alive + dead + abortions; }
};

[[nodiscard]] text::Verdict checkPregnancies(int total, Outcomes outcomes, Bounds bounds);
[[nodiscard]] text::Verdict pregnanciesOutOfRange(Bounds bounds);

/// The children of this delivery, by the answer to question 7. Any answer but 1, 2 or 3 counts as four.
[[nodiscard]] int childrenDelivered(const QString& typeOfBirth);

/// The total that the counts suggest. A new record takes this delivery's children for one pregnancy, and so suggests
/// none when it cannot tell how many they were; a correction takes the plain sum.
[[nodiscard]] std::optional<int> suggestedPregnancies(Outcomes outcomes, const QString& typeOfBirth, Use use);

} // namespace quorvane::births
