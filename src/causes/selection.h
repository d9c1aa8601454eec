#pragma once

#include <QStringList>

namespace quorvane::causes {

class RuleTables;

/// What the coder answered when asked for the external cause of an injury.
struct ExternalCause {
    /// The code accepted; "Y349", an unspecified event, when the coder gave up without typing; else empty.
    QString dato1;
    /// The code for the basic-cause box: the one accepted or, failing that, the one picked from the list; else empty.
    QString cCodExt;
};

/// The person whom a selection asks what the codes alone cannot tell.
class Coder {
public:
    virtual ~Coder() = default;

    /// Whether one condition may be modified by another on this certificate.
    [[nodiscard]] virtual bool clarifies(const QString& question) = 0;

    [[nodiscard]] virtual ExternalCause externalCauseOf(const QString& injury) = 0;
};

struct Selection {
    QString cbasica;        ///< the underlying cause; for an injury, the external cause given
    QString CCBASICA;       ///< the cause that the rules chose, which may be an injury
    QString resp;           ///< "Causa Básica: " and the code, a carriage return, and the rules applied
    ExternalCause external; ///< empty unless the rules chose an injury

    /// `resp` as a label wants it.
    [[nodiscard]] QString explanation() const { return QString(resp).replace('\r', '\n'); }
};

/// Selects the underlying cause of death by the rules of ICD-10. `lines` are the codes of part I of the certificate,
/// line a first: one to four of them, without gaps. A run keeps its work in memory and writes nothing.
[[nodiscard]] Selection CAUSAS(const QStringList& lines, const RuleTables& rules, Coder& coder);

} // namespace quorvane::causes
