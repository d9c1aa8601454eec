/*
 * Finds the names of places by their codes. Each public lookup picks the table, the index and the
 * column that holds the name, and leaves the search to lookUp. Codes that count only within a
 * larger area are first joined into one key by keyOf.
 */
#include "catalogs/places.h"

#include "catalogs/answers.h"

namespace quorvane::catalogs {
namespace {

/// Each code keeps its two positions, or "1" and "101" would pass for "11" and "01".
QString keyOf(std::initializer_list<QString> codes) {
    // "1" and "101" give "1 101", while "11" and "01" give "1101". The padding does not cut, so a
    // code longer than two characters stays whole.
    QString key;
    for (const QString& code : codes)
        key += code.leftJustified(2);
    return key;
}

} // namespace

Places::Places(const site::Site& site)
    : departments_(site.open(site::kutadpto)), provinces_(site.open(site::kutaprov)),
      districts_(site.open(site::kutadist)), continents_(site.open(site::continen)), countries_(site.open(site::pais)),
      centres_(site.open(site::kutacenp)) {}

Places::Name Places::department(const QString& department) const {
    return lookUp(departments_, site::kutadpto.byCode, department, site::kutadpto.dpttdscl);
}

Places::Name Places::province(const QString& department, const QString& province) const {
    return lookUp(provinces_, site::kutaprov.byCode, keyOf({department, province}), site::kutaprov.prvtdscl);
}

// The codes go from the widest area to the narrowest, and must keep the order of the index key.
Places::Name Places::district(const QString& department, const QString& province, const QString& district) const {
    return lookUp(districts_, site::kutadist.byCode, keyOf({department, province, district}), site::kutadist.dsttdscl);
}

Places::Name Places::continent(const QString& continent) const {
    return lookUp(continents_, site::continen.byCode, continent, site::continen.nom_cont);
}

Places::Name Places::country(const QString& continent, const QString& country) const {
    return lookUp(countries_, site::pais.byCode, keyOf({continent, country}), site::pais.nom_pais);
}

// The ten digits come as one text, so no key is joined here.
Places::Name Places::centre(const QString& cpoccpo) const {
    return lookUp(centres_, site::kutacenp.byCode, cpoccpo.trimmed(), site::kutacenp.cpotdscl);
}

} // namespace quorvane::catalogs
