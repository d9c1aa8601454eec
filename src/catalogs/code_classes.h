#pragma once

#include <QStringList>

namespace quorvane::catalogs {

/// A fixed set of ICD-10 categories and subdivisions.
class CodeList {
public:
    /// From entries separated by commas, each a code or a range of codes of one letter and length: "B07, B300-B309".
    explicit CodeList(const QString& entries);

    /// Whether `code` (in any case, blanks allowed) is the beginning of a listed code. So a category counts when any of
    /// its subdivisions is listed, but a listed category does not cover its subdivisions. An empty code is in no list.
    [[nodiscard]] bool contains(const QString& code) const;

    /// In text order.
    [[nodiscard]] const QStringList& codes() const { return codes_; }

private:
    QStringList codes_; ///< sorted
};

extern const CodeList DATOS_RB; ///< trivial conditions, unlikely to cause death
extern const CodeList datosno;  ///< not to be used as the basic cause
extern const CodeList datos_sm; ///< for males only
extern const CodeList datos_sf; ///< for females only

/// Symptoms and findings: R00 to R94 and R96 to R99. R95, the sudden infant death, is a cause in its own right.
[[nodiscard]] bool isIllDefined(const QString& code);

/// Ill-defined or in `DATOS_RB`: a code that should not stand as the basic cause.
[[nodiscard]] bool isTrivial(const QString& code);

} // namespace quorvane::catalogs
