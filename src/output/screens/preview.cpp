/*
 * Typesets a report once and shows its pages one at a time, with buttons and keys to turn them,
 * zoom and print. Turning goes through turn, which keeps shown_, the view and the page label in
 * step. Zoom goes through the list zoom_: its handler passes the chosen code to the view, and
 * zoomBy works by choosing another entry in it. Printing opens a second screen on the same pages.
 */
#include "output/screens/preview.h"

#include "forms/button.h"
#include "forms/choices.h"
#include "forms/desk.h"
#include "forms/screen.h"
#include "output/screens/page_view.h"
#include "output/screens/print_screen.h"
#include "output/typesetter.h"

#include <algorithm>

namespace quorvane::output {
namespace {

using namespace forms;

// The codes are zooms as setZoom takes them, written as text. The percentages must rise, because
// zoomBy takes the first one that fits.
std::vector<Entry> zooms() {
    std::vector<Entry> entries{{QString::number(PageView::wholePage), "Página completa"},
                               {QString::number(PageView::pageWidth), "Ancho de página"}};
    for (const QString percent : {"75", "100", "125", "150", "200", "300"})
        entries.push_back({percent, percent + " %"});
    return entries;
}

class PreviewScreen final : public Screen {
public:
    PreviewScreen(Desk& desk, const Report& report, std::filesystem::path folder)
        : Screen(desk, {.name = "vistaprevia",
                        .title = "Vista previa - " + report.layout.name,
                        .escapeCloses = true,
                        .fillsDesk = true}),
          pages_(typeset(report)), name_(report.layout.name), folder_(std::move(folder)) {
        // First and last turn by the whole count, which turn clamps, so they reach the ends from
        // any page.
        setContent(column({
            row({turner("cmdprimero", Button::Arrow::First, "Primera página", Qt::Key_Home, -count()),
                 turner("cmdanterior", Button::Arrow::Previous, "Página anterior", Qt::Key_PageUp, -1), number_,
                 turner("cmdsiguiente", Button::Arrow::Next, "Página siguiente", Qt::Key_PageDown, +1),
                 turner("cmdultimo", Button::Arrow::Last, "Última página", Qt::Key_End, count()), gap(24), "Zoom",
                 zoom_, stretch(), add<Button>("cmdimprimir", {.caption = "&Imprimir", .action = [this] { print(); }}),
                 add<Button>("cmdcerrar", {.caption = "&Cerrar", .action = [this] { close(); }})}),
            // Under the buttons: beside them, the line would be wider than the smallest display.
            hint("< RePág > < AvPág > pasan las páginas; < + > < - > cambian el zoom"),
            grow(view_),
        }));
        number_.setAlignment(Qt::AlignCenter);
        number_.setMinimumWidth(130);

        // An upright page across the whole screen would show only its top.
        const bool landscape = pages_.front().size != uprightSheet;
        zoom_.setEntries(zooms());
        zoom_.choose(landscape ? QString::number(PageView::pageWidth) : "125");
        zoom_.onChanged([this] { view_.setZoom(zoom_.chosen().code.toInt()); });
        // Hands the first choice to the view, which has no page yet; turn(0) then shows page one.
        zoom_.runChanged();
        onKey([this](const Key& key) { return zoomBy(key.text == "+" ? 1 : key.text == "-" ? -1 : 0); });
        turn(0);
        cursor().place(view_);
    }

private:
    [[nodiscard]] int count() const { return static_cast<int>(pages_.size()); }

    Button& turner(const QString& name, Button::Arrow arrow, const QString& tip, Qt::Key key, int pages) {
        const auto action = [this, pages] { turn(pages); };
        onKey(key, action);
        return add<Button>(name, {.tip = tip, .action = action, .arrow = arrow});
    }

    void turn(int pages) {
        // Past either end the page stays, but showPage still scrolls it back to its top.
        shown_ = std::clamp(shown_ + pages, 0, count() - 1);
        view_.showPage(pages_[shown_]);
        number_.setText(QString("Página %1 de %2").arg(shown_ + 1).arg(count()));
    }

    /// Goes to the next percentage that shows the page larger, or smaller, than it is now.
    bool zoomBy(int direction) {
        if (direction == 0)
            return false;
        std::vector<Entry> steps = zooms();
        if (direction < 0)
            std::ranges::reverse(steps);
        // Fitted zooms have codes of 0 or less and are passed over. At 112 % going up finds 125;
        // going down, through the reversed list, finds 100.
        const auto next = std::ranges::find_if(steps, [&](const Entry& step) {
            return step.code.toInt() > 0 && (step.code.toInt() - view_.percentage()) * direction > 0;
        });
        if (next != steps.end()) {
            zoom_.choose(next->code);
            zoom_.runChanged();
        }
        // With no further step the zoom stays as it is, and the answer is true all the same.
        return true;
    }

    void print() { choosePrinterAndPrint(desk(), pages_, name_, folder_); }

    // The view holds a pointer into this vector, so it must not change while the screen lives.
    std::vector<Page> pages_;
    QString name_;
    std::filesystem::path folder_;
    int shown_ = 0;
    QLabel& number_ = label({}, "lblpagina");
    List& zoom_ = add<List>("cmbzoom", {.width = 12});
    PageView& view_ = add<PageView>("pagina");
};

} // namespace

void preview(Desk& desk, const Report& report, const std::filesystem::path& folder) {
    PreviewScreen screen(desk, report, folder);
    desk.run(screen);
}

} // namespace quorvane::output
