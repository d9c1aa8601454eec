/*
 * Compares the flags that a stored record deserves with those it has and returns the missing ones.
 * The cause is judged first, through a cache keyed by code and sex; the age is then judged with a
 * second cache keyed by code, number and unit. The codes that have age limits are read once, at
 * construction, and spare the others the age check.
 */
#include "deaths/review/inspector.h"

#include "catalogs/code_classes.h"
#include "catalogs/icd_code.h"
#include "causes/checks.h"
#include "deaths/deceased.h"

namespace quorvane::deaths {
namespace {

using site::defunciones;

/// Cells of at most eight bytes in all, as one number.
std::uint64_t keyOf(std::initializer_list<std::string_view> cells) {
    // Each byte shifts the earlier ones up by eight bits, so a ninth would push the first out and
    // let different cells share a key. The bytes are taken as unsigned, or one above 127 would
    // spread its sign over the whole key.
    std::uint64_t key = 0;
    for (const std::string_view cell : cells)
        for (const unsigned char byte : cell)
            key = key << 8 | byte;
    return key;
}

} // namespace

Inspector::Inspector(const site::Site& site) : cie10_(site) {
    site.open(site::catcie10).scan([this](const table::RowView& entry) {
        if (!entry.blank(site::catcie10.linf))
            codesWithLimits_.insert(text::trimmed(entry, site::catcie10.cod));
    });
}

std::vector<const table::Column*> Inspector::missingFlags(const table::RowView& row) {
    std::vector<const table::Column*> missing;
    if (row.logical(defunciones.ctrlmodif))
        return missing;
    const auto require = [&](const table::Column& flag, bool deserved) {
        if (deserved && row.raw(flag) != "1")
            missing.push_back(&flag);
    };
    // The reference stays valid while more causes are added, because an unordered_map does not
    // move its elements when it grows.
    const Cause& cause = causeOf(row);
    require(defunciones.ctrlnobas, cause.notBasic);
    require(defunciones.ctrltriv, cause.trivial);
    require(defunciones.ctrledad, doubtsAge(row, cause));
    require(defunciones.ctrlsexo, cause.againstSex);
    return missing;
}

const Inspector::Cause& Inspector::causeOf(const table::RowView& row) {
    const std::uint64_t key = keyOf({row.raw(defunciones.cd63caubas), row.raw(defunciones.da31sexo)});
    if (const auto known = causes_.find(key); known != causes_.end())
        return known->second;
    const QString code = catalogs::plainCode(text::of(row, defunciones.cd63caubas));
    return causes_[key] = {.notBasic = catalogs::isNotBasic(code),
                           .trivial = catalogs::isTrivial(code),
                           .againstSex = causes::chksexo(code, deceasedOf(row).sex),
                           .limitsAge = codesWithLimits_.contains(code)};
}

/// An age of 0 or one that was not stated is doubtful whatever the cause.
bool Inspector::doubtsAge(const table::RowView& row, const Cause& cause) {
    if (row.integer(defunciones.da32edad) == 0 || row.raw(defunciones.da32tiem) == "9")
        return true;
    if (!cause.limitsAge)
        return false;
    // The sex is left out, since chkedad is given just the cause and the age.
    const std::uint64_t key =
        keyOf({row.raw(defunciones.cd63caubas), row.raw(defunciones.da32edad), row.raw(defunciones.da32tiem)});
    if (!plausibleAges_.contains(key))
        plausibleAges_[key] = causes::chkedad(cie10_, text::of(row, defunciones.cd63caubas), deceasedOf(row).age);
    return !plausibleAges_[key];
}

} // namespace quorvane::deaths
