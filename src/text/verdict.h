#pragma once

#include <QString>

namespace quorvane::text {

/// What a check says of a typed value. It stands here so that a rule can give one without knowing of any window.
struct Verdict {
    bool passes = true;
    QString line1; ///< For the validation panel; with no line the cursor stays in silence.
    QString line2;

    static Verdict pass() { return {}; }
    static Verdict stay() { return {.passes = false}; }
    static Verdict refuse(const QString& line1, const QString& line2 = {}) { return {false, line1, line2}; }

    /// Both lines as one text, separated by "\n".
    [[nodiscard]] QString lines() const { return line2.isEmpty() ? line1 : line1 + '\n' + line2; }
};

} // namespace quorvane::text
