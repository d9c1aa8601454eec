#pragma once

#include <QString>

namespace quorvane::catalogs {

/// An ICD-10 code as it is compared and shown: without blanks, in capitals.
[[nodiscard]] QString plainCode(const QString& typed);

/// The plain codes from `first` to `last` in text order, in which C46 < C460 < C469 < C47. So I20 to I25 holds I25 but
/// not I250, and a range whose last code is empty holds no code.
struct CodeRange {
    QString first;
    QString last;

    [[nodiscard]] bool holds(const QString& code) const { return first <= code && code <= last; }
};

/// Chapter XIX (S and T): what harm was done. It is never the basic cause; its external cause is.
[[nodiscard]] bool isInjury(const QString& code);

/// Chapter XX (V to Y): what did the harm.
[[nodiscard]] bool isExternalCause(const QString& code);

/// An injury, a contact with the health services (Z) or a cardiac arrest (I46): none says why the person died.
[[nodiscard]] bool isNotBasic(const QString& code);

} // namespace quorvane::catalogs
