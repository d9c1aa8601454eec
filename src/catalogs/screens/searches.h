#pragma once

#include <QString>

#include <optional>

namespace quorvane::site {
class Site;
struct Register;
} // namespace quorvane::site

namespace quorvane::forms {
class Desk;
}

/// The search windows. Each opens its own catalog, waits until the clerk has closed it, and gives what was chosen,
/// without trailing blanks, or nothing. A catalog that cannot be opened is a table::Error, and no window shows.
namespace quorvane::catalogs {

struct ChosenDistrict {
    QString cCodDep;
    QString ccodPro;
    QString ccoddis;
};
[[nodiscard]] std::optional<ChosenDistrict> busubigeo(forms::Desk& desk, const site::Site& site);

/// The codes and the names of a department, a province and a district.
struct CentreDistrict {
    QString cDeptCPob;
    QString cProvCPob;
    QString cDistCpob;
    QString cDesDeCPo;
    QString cDesPrCPo;
    QString cDesDiCPo;
};
struct ChosenCentre {
    QString cCodCpoblado;
    QString cDesCpoblado;
};
/// Opens on the populated centres of the district. Typing reaches further, so the one chosen may lie outside it.
[[nodiscard]] std::optional<ChosenCentre> frmbuscpoblado(forms::Desk& desk, const site::Site& site,
                                                         const CentreDistrict& district);

struct ChosenCountry {
    QString cCodCont;
    QString cCodPais;
};
[[nodiscard]] std::optional<ChosenCountry> frmbusqpais(forms::Desk& desk, const site::Site& site);

/// A code of `sitocurr` and its description; empty for every type.
struct FacilityType {
    QString Loc_cTipEsta;
    QString Loc_cNomTipEsta;
};
struct ChosenFacility {
    QString cCodEstab;
    QString cDesEstab;
};
/// Among the health facilities of this site's DISA.
[[nodiscard]] std::optional<ChosenFacility> frmbusqesta(forms::Desk& desk, const site::Site& site,
                                                        const FacilityType& type = {});

struct ChosenCause {
    QString cCodCie10;
    QString cDesCie10;
};
[[nodiscard]] std::optional<ChosenCause> frmbuscie10(forms::Desk& desk, const site::Site& site);

/// The code of the occupation of a deceased.
[[nodiscard]] std::optional<QString> frmbuscodocudef(forms::Desk& desk, const site::Site& site);

/// The one digit of the occupation group of a mother.
[[nodiscard]] std::optional<QString> frmbusocupa(forms::Desk& desk, const site::Site& site);

/// `frmbusreg` for births, `frmbusdefreg` for deaths: the eight digits of a record created at this data-entry point.
[[nodiscard]] std::optional<QString> findRecordNumber(forms::Desk& desk, const site::Site& site,
                                                      const site::Register& records);

} // namespace quorvane::catalogs
