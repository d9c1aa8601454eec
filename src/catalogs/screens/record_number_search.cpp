/*
 * Asks for a record number and returns it once a record with that number is found in the given
 * register. The register decides the window's title, the table and the key. Enter and "Aceptar"
 * both go to search, which either closes the window or puts the cursor back in the box for another
 * try.
 */
#include "catalogs/screens/searches.h"
#include "forms/box.h"
#include "forms/button.h"
#include "forms/desk.h"
#include "forms/screen.h"
#include "site/site.h"

namespace quorvane::catalogs {
namespace {

using namespace forms;

Screen::Options windowOf(const site::Register& records) {
    // Any register other than the births gets the window for deaths.
    if (records == site::births)
        return {.name = "frmbusreg", .title = "Busqueda de Registro Nacido Vivo", .closeBox = false};
    return {.name = "frmbusdefreg", .title = "Busqueda de Registro de Defuncion", .closeBox = false};
}

class RecordNumberSearch final : public Screen {
public:
    // The cursor includes rows marked as deleted, so the number of such a record is found as well.
    RecordNumberSearch(Desk& desk, const site::Site& site, const site::Register& records)
        : Screen(desk, windowOf(records)), siteKey_(site.identity().glo_ccadclave()),
          records_(site.open(records.table).cursor(records.byKey, {.withDeleted = true})) {
        number_.onKey(Qt::Key_Return, [this] { search(); });
        setContent(
            column({row({"Ingrese Numero Registro", gap(), number_, gap(40)}), gap(),
                    buttons({add<Button>("Command1", {.caption = "&Aceptar", .action = [this] { search(); }}),
                             add<Button>("Command2", {.caption = "&Cancelar", .action = [this] { close(); }})})}));
    }

    [[nodiscard]] const std::optional<QString>& cNumregElix() const { return found_; }

private:
    void search() {
        // A blank box brings no message; the cursor just returns to it.
        if (!number_.isBlank()) {
            // The key is the site's key followed by the number padded to eight digits: 123 is
            // sought as 00000123.
            const QString number = text::zeroPadded(number_.text(), 8);
            if (records_.seek(text::toStored(siteKey_ + number)))
                found_ = number;
            // The question is asked only after a miss, because a found number ends the test first.
            // Declining closes the window with found_ still empty.
            if (found_ || !retries(number))
                return close();
        }
        cursor().place(number_);
    }

    [[nodiscard]] bool retries(const QString& number) const {
        // The answer is the position of the button, so "&Reintentar" must stay first in the list.
        return choose(desk(), {.title = "Busqueda de Regsitro",
                               .text = "Registro " + number + " no Encontrado",
                               .icon = Icon::Information,
                               .buttons = {"&Reintentar", "&Cancelar"}}) == 0;
    }

    QString siteKey_;
    table::Cursor records_;
    /// Like the box of every search window, it holds the cursor against one Backspace too many: on "Cancelar" the
    /// number typed after it would be lost, and its Enter would close the search with nothing found.
    Box& number_ = add<Box>("TxtNumReg", {.mask = "99999999", .backspaceGuard = true});
    // Holds the padded number rather than the text as typed.
    std::optional<QString> found_;
};

} // namespace

std::optional<QString> findRecordNumber(Desk& desk, const site::Site& site, const site::Register& records) {
    RecordNumberSearch window(desk, site, records);
    desk.run(window);
    return window.cNumregElix();
}

} // namespace quorvane::catalogs
