/*
 * Gathers the tables whose rows are worked out from others, and fills ubigeo itself by joining
 * each district to the names of its department and province. The list is in filling order, so a
 * table must come after any derived table that it reads.
 */
#include "setup/derived_tables.h"

#include "setup/cause_lists.h"
#include "setup/refusal.h"
#include "setup/row_lists.h"

namespace quorvane::setup {
namespace {

// The district's code begins with those of its province and department: "150122" looks up "15" and
// "1501". One missing parent refuses the whole fill, so no district is left without names.
void fillUbigeo(const site::Site& site, table::Batch& rows) {
    using site::kutadist, site::kutadpto, site::kutaprov, site::ubigeo;
    const table::Table departments = site.open(kutadpto);
    const table::Table provinces = site.open(kutaprov);
    for (const table::Row& district : site.open(kutadist).cursor(kutadist.byCode)) {
        const std::string code = kutadist.byCode.key().of(district);
        const auto department = departments.find(kutadpto.byCode, code.substr(0, 2));
        const auto province = provinces.find(kutaprov.byCode, code.substr(0, 4));
        if (!department || !province)
            throw Refusal(QString("El distrito %1 de kutadist no tiene su departamento en kutadpto o su provincia "
                                  "en kutaprov")
                              .arg(text::fromStored(code)));
        rows.append(table::Row(ubigeo)
                        .copy(ubigeo.dstcdpto, district, kutadist.dstcdpto)
                        .copy(ubigeo.dstcprov, district, kutadist.dstcprov)
                        .copy(ubigeo.dstcdist, district, kutadist.dstcdist)
                        .copy(ubigeo.dpttdscl, *department, kutadpto.dpttdscl)
                        .copy(ubigeo.prvtdscl, *province, kutaprov.prvtdscl)
                        .copy(ubigeo.dsttdscl, district, kutadist.dsttdscl));
    }
}

} // namespace

// causeLists is added in its own order, which its table of groups depends on.
std::vector<DerivedTable> derivedTables() {
    std::vector<DerivedTable> tables = rowLists();
    tables.push_back({site::ubigeo, fillUbigeo});
    std::ranges::copy(causeLists(), std::back_inserter(tables));
    return tables;
}

} // namespace quorvane::setup
