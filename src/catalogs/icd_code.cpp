/*
 * Classes ICD-10 codes by their first characters, once plainCode has brought the text to one form,
 * so case and outer blanks do not matter.
 */
#include "catalogs/icd_code.h"

namespace quorvane::catalogs {
namespace {

bool beginsWithOneOf(const QString& code, QStringView letters) {
    const QString plain = plainCode(code);
    return !plain.isEmpty() && letters.contains(plain.front());
}

} // namespace

QString plainCode(const QString& typed) {
    return typed.trimmed().toUpper();
}

bool isInjury(const QString& code) {
    return beginsWithOneOf(code, u"ST");
}

bool isExternalCause(const QString& code) {
    return beginsWithOneOf(code, u"VWXY");
}

// I46 is tested as a beginning, so " i469" counts as well.
bool isNotBasic(const QString& code) {
    return beginsWithOneOf(code, u"STZ") || plainCode(code).startsWith(u"I46");
}

} // namespace quorvane::catalogs
