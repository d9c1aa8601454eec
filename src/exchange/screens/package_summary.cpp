/*
 * Builds two panels of read-only boxes that describe a package and its sender. Each box is stored
 * in boxes_ beside a function that derives its text from a log row, so the layout is made once and
 * show() can fill it again for another row. Office names are looked up in catalogs by keys joined
 * from the codes in the row.
 */
#include "exchange/screens/package_summary.h"

#include "catalogs/answers.h"
#include "forms/panels.h"
#include "forms/screen.h"

namespace quorvane::exchange {
namespace {

using namespace forms;

/// Gives the name of the office whose codes a log row holds in `codes`. With a text for `none`, that text stands for
/// an office that the catalog lacks, and for the code "00" whatever the catalog says.
auto officeName(table::Table catalog, const table::Tag& tag, const table::Column& name,
                std::vector<table::Column> codes, const QString& none = {}) {
    // Everything is captured by value because the function is kept in boxes_ long after
    // officeName() returns.
    return [=, catalog = std::move(catalog), codes = std::move(codes)](const table::RowView& row) {
        // Only the last code is tested, since it belongs to the office being named. For a network
        // with codes "05" and "00", the text for none is returned without a lookup. When none is
        // empty, "00" is looked up like any other code.
        if (!none.isEmpty() && row.raw(codes.back()) == "00")
            return none;
        QString key;
        // The codes are joined in the order given, from the widest office to the narrowest: "05"
        // and "02" make the key "0502". The order must match the one the catalog's tag is built
        // on.
        for (const table::Column& code : codes)
            key += text::fromStored(row.raw(code));
        return catalogs::lookUp(catalog, tag, key, name).value_or(none);
    };
}

} // namespace

PackageSummary::PackageSummary(Screen& owner, const site::Site& site, const site::Register& which) : owner_(owner) {
    item_ = column({
        panel("Datos del Envio", packageBoxes(which)),
        panel(which == site::births ? "Datos de la Disa" : "Datos del Emisor", senderBoxes(site, which)),
    });
}

// Writes to every box, so nothing of an earlier row remains.
void PackageSummary::show(const table::RowView& logRow) const {
    for (const auto& [display, text] : boxes_)
        display->setText(text(logRow));
}

// emplace_back() returns the new pair, whose first member points to the display. The vector holds
// pointers, so its growth does not move the displays already placed in the layout.
Item PackageSummary::box(const QString& name, int width, Text text) {
    return *boxes_.emplace_back(&owner_.add<Display>(name, {.width = width}), std::move(text)).first;
}

// The control is named after the column: one stored as abc gets the box txtabc. The column is
// copied into the function.
Item PackageSummary::box(const table::Column& column, int width) {
    return box("txt" + text::fromStored(column.name()), width,
               [column](const table::RowView& row) { return text::of(row, column); });
}

Item PackageSummary::packageBoxes(const site::Register& which) {
    const site::SendLog& log = which.sendLog;
    // The register is captured by reference and must outlive this summary. A state that is neither
    // sent nor resent gives an empty text.
    const auto kind = [&which](const table::RowView& row) -> QString {
        const std::string_view state = row.raw(which.sendLog.estado);
        if (state == site::state::resent)
            return which == site::births ? "Renvio" : "Reenvio";
        return state == site::state::sent ? "Envio" : "";
    };
    return form({
        {"Nombre de Archivo Enviado", box(log.nombrearch, 18), "Numero de Envio", box(log.numenvio), "Fecha de Envio",
         box(log.fecenvio)},
        {"Total de Registros Enviados", box(log.cantreg), "Nº Registro de Inicio", box(log.reginicial),
         "Nº Registro Final", box(log.regfinal)},
        {"Estado", box("txtestado", 10, kind), "Fecha de Digitacion Inicio", box(log.fecini), "Fecha de Digitacion Fin",
         box(log.fecfin)},
    });
}

// Each narrower office needs the codes of the wider ones in its key, so the network uses two codes
// and the micro-network three. For births, a network missing from the catalog leaves its box
// blank.
Item PackageSummary::senderBoxes(const site::Site& site, const site::Register& which) {
    using site::kutadisa, site::kutamicr, site::kutarede;
    const site::SendLog& log = which.sendLog;
    const bool deaths = which == site::deaths;
    const auto disa = officeName(site.open(kutadisa), kutadisa.byCode, kutadisa.distdscl, {log.cdisa});
    const auto network = officeName(site.open(kutarede), kutarede.byCode, kutarede.redtdscl, {log.cdisa, log.cred},
                                    deaths ? "NO TIENE ASIGNADO UNA RED" : "");
    std::vector<std::vector<Item>> lines{
        {"Nombre Disa", box(log.cdisa, 3), grow(box("txtnombredisa", 0, disa)), "Punto Digitacion", box(log.ptodig, 3)},
        {"Nombre Red", box(log.cred, 3), box("txtnombrered", 0, network)},
    };
    // The micro-network has a line for deaths only, and its catalog is not opened for births.
    if (deaths) {
        const auto microNetwork = officeName(site.open(kutamicr), kutamicr.byCode, kutamicr.mretdscl,
                                             {log.cdisa, log.cred, log.cmred}, "NO TIENE ASIGNADO UNA MICRORED");
        lines.push_back({"Nombre McRed", box(log.cmred, 3), box("txtnombremcred", 0, microNetwork)});
    }
    return form(lines);
}

} // namespace quorvane::exchange
