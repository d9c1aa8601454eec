/*
 * Makes capitals by way of the tables' code page, and plain letters for searching.
 */
#include "text/spanish.h"

#include "table/encoding.h"
#include "text/stored.h"

namespace quorvane::text {

QChar upper(QChar character) {
    return storable(character) ? QChar(table::toUnicode(table::toUpper(table::fromUnicode(character.unicode()))))
                               : character;
}

QString upper(QString text) {
    for (QChar& character : text)
        character = upper(character);
    return text;
}

QString folded(QString text) {
    for (QChar& character : text) {
        character = upper(character);
        // "Á" decomposes into "A" and an accent, and the first is kept. "Ñ" would become "N" in
        // the same way, hence the exception.
        if (character != u'Ñ' && character.decompositionTag() == QChar::Canonical)
            character = character.decomposition().front();
    }
    return text;
}

} // namespace quorvane::text
