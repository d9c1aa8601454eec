/*
 * Runs block 5 of the certificate: the place, the day and hour, and the institution of the death.
 * A picked place leads on to the locality and from there to the address, while the site decides
 * whether an institution can be given. Hour and minute are typed in two boxes but kept as one
 * text, lf56hora_, which hooks on the sheet's boxes clear, load and store. died is open to
 * DeathPanel, which reads the date for its checks before saving and sends the cursor to its boxes.
 */
#include "deaths/screens/occurrence_block.h"

#include "deaths/occurrence.h"

namespace quorvane::deaths {

using namespace forms;
using registers::Level;
using site::defunciones;

// locality_ is built on place_, so place_ has to be made before it.
OccurrenceBlock::OccurrenceBlock(Sheet& sheet)
    : died(sheet.boxes, {.column = defunciones.lf56fecha, .wording = deathWording}), sheet_(sheet),
      place_(sheet.boxes, sheet.places,
             {.columns = {defunciones.lf51dpto, defunciones.lf52prov, defunciones.lf53dist},
              .rules = {.unknownDepartment = departmentNotFound, .noDepartment = departmentMissing},
              .hintName = "LblBusUbi5",
              .departmentCaption = "Departam.",
              .searchesFromProvince = true}),
      locality_(sheet.boxes, place_, {.codeColumn = defunciones.lf54codloc, .nameColumn = defunciones.lf54desloc}),
      address_(sheet.boxes.text("txtdireccion", defunciones.lf55direcc)),
      hour_(sheet.boxes.part("txthora", {.mask = "99"})), minute_(sheet.boxes.part("TXTMIN", {.mask = "99"})),
      site_(sheet.boxes, {.name = "txtcodsit",
                          .descriptionName = "txtdessito",
                          .column = defunciones.lf57codsit,
                          .catalog = site::sitocurrdef,
                          .helpName = "Cntayuda7",
                          .helpTitle = "Sitio Ocurrencia",
                          .refusal = Verdict::refuse(" Codigo de Ocurrencia Invalido", " "),
                          .byDefault = "9"}),
      institution_(sheet.boxes, {.name = "txtinstitu",
                                 .descriptionName = "txtnominstitu",
                                 .column = defunciones.lf57inst,
                                 .catalog = site::institucion,
                                 .helpName = "Cntayuda8",
                                 .helpTitle = "Institucion",
                                 .refusal = Verdict::refuse(" Codigo de Institucion Invalido", " ")}),
      facility_(sheet.boxes, {.nameColumn = defunciones.lf57nomest, .codeColumn = defunciones.lf57codest}) {
    place_.afterPick(locality_.code);
    locality_.afterPick(address_);
    sheet.boxes.keepClosed(locality_.name);
    // The hint belongs to the place boxes, and this shows it for the locality code as well.
    registers::showWhileOn(locality_.code, place_.hint());
    connectTime();
    site_.box().setCheck([this] { return checkSite(); });
}

Item OccurrenceBlock::item() const {
    return sheet_.block("Cnt5LugFecFall", "5. Lugar, Fecha y Hora de fallecimiento",
                        questions({
                            place_.line(Level::Department),
                            place_.line(Level::Province),
                            place_.line(Level::District),
                            {"Localidad", locality_.item()},
                            {"Direccion", address_},
                            {"Fecha", died.item()},
                            {"Hora", row({"Hrs", hour_, ":", "Min", minute_})},
                            {"Sitio de Ocurrencia", site_.item()},
                            {"Institucion", institution_.item()},
                            {"Nombre de Establecimiento", facility_.name()},
                            {"Codigo", row({facility_.code(), stretch(), hint("F2-Busqueda", "LblBusUbi")})},
                        }),
                        place_.hint());
}

// The boxes for hour and minute are made without a column, so nothing would reach the row unless
// the hooks below carried lf56hora_ to and from it. Each change of a box has to bring that text up
// to date, because storing reads the text and not the boxes.
void OccurrenceBlock::connectTime() {
    hour_.setCheck([this] { return checkHour(hour_.number()); });
    minute_.setCheck([this] { return checkMinute(minute_.number()); });

    // An hour that was typed in takes two places, "8 :05"; one that never was takes none, ":30".
    hour_.onChanged([this] { lf56hora_ = hour_.padded() + ':' + minute_.trimmed(); });
    // The hour is taken from the text and not from its box, so one that was never typed still
    // takes no places. Typing 10 over the minutes of "8 :05" gives "8 :10", and typing 30 after
    // ":" gives ":30".
    minute_.onChanged([this] { lf56hora_ = lf56hora_.section(':', 0, 0).left(2) + ':' + minute_.trimmed(); });
    // The lone colon means that neither part is given; it keeps the separator that the other hooks
    // split at.
    sheet_.boxes.onClear([this] { lf56hora_ = ":"; });
    sheet_.boxes.onStore([this](table::Row& row) { text::put(row, defunciones.lf56hora, lf56hora_); });
    // "8 :05" is split into 8 and 05, the padding blank being trimmed for the box. A text without
    // a colon goes whole into the hour and leaves the minute empty.
    sheet_.boxes.onLoad([this](const table::RowView& row) {
        lf56hora_ = text::of(row, defunciones.lf56hora);
        hour_.setText(lf56hora_.section(':', 0, 0).trimmed());
        minute_.setText(lf56hora_.section(':', 1).trimmed());
    });
}

// Only an accepted site opens or closes the institution; a refused one leaves it untouched. When
// the box ends up closed it is emptied, so that an institution given for an earlier site is not
// kept with one that has none.
Verdict OccurrenceBlock::checkSite() {
    Verdict verdict = site_.check();
    if (verdict.passes) {
        institution_.box().setEnabled(hasInstitution(site_.code()));
        if (!institution_.box().isEnabled())
            institution_.box().type("");
    }
    return verdict;
}

} // namespace quorvane::deaths
