/*
 * Builds framed groups, floating help and notices, and tabbed pages from layout items. Whatever
 * floats is made a child of the screen and is measured and placed by hand, after its texts are
 * set. Pages turn by way of the cursor: a tab or key asks it to move into the page, and the page
 * comes forward only if the move succeeds. The tab bar merely follows the stack of pages.
 */
#include "forms/panels.h"

#include "forms/desk.h"
#include "forms/screen.h"
#include "forms/theme.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTabBar>

namespace quorvane::forms {
namespace {

QLabel& captionLabel(const QString& text, const QString& name = {}) {
    QLabel& caption = label(text, name);
    setRole(caption, "caption");
    return caption;
}

// The search starts at the parent and ends only at a Screen, so the widget must already stand
// inside one.
QWidget& screenOf(const QWidget& widget) {
    QWidget* part = widget.parentWidget();
    while (!dynamic_cast<Screen*>(part))
        part = part->parentWidget();
    return *part;
}

} // namespace

Panel::Panel(const Options& options) : options_(options) {
    if (options.framed)
        setRole(*this, "panel");
}

// Call it once, as it installs the panel's layout. An aside without a caption still gets the
// caption's line, where the empty label grows and pushes it to the right.
Panel& Panel::with(const Item& content, const Item& aside) {
    const QMargins margins = options_.framed ? QMargins(8, 5, 8, 6) : QMargins();
    if (options_.caption.isEmpty() && !aside.widget && !aside.layout)
        fill(*this, column({content}), margins);
    else
        fill(*this, column({row({grow(captionLabel(options_.caption)), aside}), content}), margins);
    return *this;
}

Item panel(const QString& caption, const Item& content) {
    return (new Panel({.caption = caption}))->with(content);
}

// The floating widget must have a layout. Changing its parent hides a widget, so it is shown again
// at the end.
void floatBeside(QWidget& floating, const QWidget& anchor) {
    QWidget& screen = screenOf(anchor);
    floating.setParent(&screen);
    floating.setAttribute(Qt::WA_TransparentForMouseEvents);
    // Styles can change fonts and margins, so they are applied before anything is measured.
    floating.ensurePolished();
    // Texts that changed while it was hidden have not told its layout.
    floating.layout()->invalidate();
    floating.layout()->activate();
    floating.adjustSize();

    const QRect box(anchor.mapTo(&screen, QPoint()), anchor.size());
    // The foot of a screen stays clear: it is where the clerk reads why a code was refused.
    constexpr int footHeight = 60;
    // On a screen 400 high the limit is 340. Under a box whose bottom is 300, a panel 30 high ends
    // at 333 and goes below; one 40 high would reach 343 and goes above.
    const bool fitsBelow = box.bottom() + 3 + floating.height() < screen.height() - footHeight;
    // It lines up with the box's left edge but stays 4 pixels from the right of the screen; if it
    // is too wide for that, it starts at 0.
    floating.move(std::max(0, std::min(box.left(), screen.width() - floating.width() - 4)),
                  fitsBelow ? box.bottom() + 3 : std::max(0, box.top() - 2 - floating.height()));
    floating.show();
    floating.raise();
}

// The box must exist before its list, which hooks into its entering and leaving and watches its
// widget's events.
HelpList::HelpList(Screen&, const Options& options) : options_(options) {
    setRole(*this, "help");
    setRole(codes_, "caption");
    QLabel& title = captionLabel(options.title, "lbltitulo");
    fill(*this, column({title, row({codes_, names_})}), {8, 5, 8, 5});
    title.setHidden(options.title.isEmpty());
    hide();

    options.box->onEntered([this] { appear(); });
    options.box->onLeft([this] { hide(); });
    options.box->widget().installEventFilter(this);
}

// The entries are asked for at each entering, so the list follows data that changes. Codes and
// names are two labels matched line by line, so an entry must not contain a line break.
void HelpList::appear() {
    QStringList codes;
    QStringList names;
    for (const Entry& entry : options_.entries()) {
        codes << entry.code;
        names << entry.name;
    }
    codes_.setText(codes.join('\n'));
    names_.setText(names.join('\n'));
    floatBeside(*this, options_.box->widget());
}

/// A box that is disabled or hidden under the cursor is never left, and its list must not outstay it.
bool HelpList::eventFilter(QObject*, QEvent* event) {
    // EnabledChange comes for enabling as well, hence the question whether the box is available.
    if (event->type() == QEvent::Hide || (event->type() == QEvent::EnabledChange && !options_.box->available()))
        hide();
    else if (event->type() == QEvent::Move && isVisible())
        floatBeside(*this, options_.box->widget());
    // The box still gets its events: this filter only watches.
    return false;
}

Notice::Notice(Screen& owner, const Options& options) : owner_(owner) {
    setRole(*this, options.icon == Icon::Warning ? "refusal" : "note");
    const Item lines = column({captionLabel(options.title, "lblTitulo"), line1_, line2_});
    // Replaces the 6 pixels that column puts between its parts.
    lines.layout->setSpacing(0);
    QLabel& icon = iconLabel(options.icon);
    if (const QPixmap own = installedPicture("w95mbx01.ico"); options.icon == Icon::Warning && !own.isNull())
        icon.setPixmap(own);
    if (options.icon == Icon::None)
        icon.hide(); // an empty label would still push the lines aside
    fill(*this, row({icon, grow(lines)}), {8, 3, 10, 3});
    setMinimumWidth(300);
    keepRoom(*this);
    hide();
}

void Notice::say(const QString& line1, const QString& line2) {
    line1_.setText(line1);
    line2_.setText(line2);
    const bool placed = parentWidget() != &owner_ && parentWidget()->layout();
    if (!placed) {
        setParent(&owner_);
        ensurePolished();
        layout()->activate();
        adjustSize();
        // Centred, with 46 pixels left under it: a notice of 300 by 60 on a screen of 800 by 600
        // goes to 250, 494.
        move((owner_.width() - width()) / 2, owner_.height() - height() - 46);
        raise();
    }
    show();
}

QString Notice::said() const {
    // isHidden, unlike isVisible, does not depend on the screen being shown, so the lines can be
    // read before that.
    if (isHidden())
        return {};
    return line2_.text().isEmpty() ? line1_.text() : line1_.text() + '\n' + line2_.text();
}

Pages::Pages(Screen& owner, const Options&) : owner_(owner), tabs_(new QTabBar), pages_(new QStackedWidget) {
    tabs_->setFocusPolicy(Qt::NoFocus);
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    tabs_->installEventFilter(this);
    fill(*this, column({*tabs_, grow(*pages_)}));
    connect(pages_, &QStackedWidget::currentChanged, tabs_, &QTabBar::setCurrentIndex);

    owner.onKey([this](const Key& key) {
        // Any other key leaves the index at the front page and is passed on. So is PageDown on the
        // last of three pages, as there is no widget 3, and PageUp on page 0, which gives -1.
        const int index = front() + (key.is(Qt::Key_PageDown) ? 1 : key.is(Qt::Key_PageUp) ? -1 : 0);
        if (!isVisible() || index == front() || !pages_->widget(index))
            return false;
        turnTo(index);
        return true;
    });
}

QWidget& Pages::addPage(const QString& caption, const Item& content) {
    auto* added = new QWidget;
    // Names count from 1, indexes from 0: the first page is "Page1" at index 0.
    added->setObjectName(QString("Page%1").arg(pages_->count() + 1));
    fill(*added, content);
    // The tab comes before its page: adding the first page makes it current, and the signal then
    // needs a tab to select. Tabs and pages must keep the same order.
    tabs_->addTab(caption);
    pages_->addWidget(added);
    return *added;
}

QWidget& Pages::page(int index) const {
    return *pages_->widget(index);
}

int Pages::front() const {
    return pages_->currentIndex();
}

void Pages::bringToFront(int index) {
    pages_->setCurrentIndex(index);
}

// Each call adds another action. The first page added also counts as a change, so an action
// registered before it is handed to the desk for it too.
void Pages::onTurned(Action action) {
    connect(pages_, &QStackedWidget::currentChanged, this,
            [this, action = std::move(action)] { owner_.desk().soon(*this, action); });
}

// When the cursor may not move, the old page stays in front and its tab stays selected.
void Pages::turnTo(int index) {
    if (owner_.cursor().moveInto(page(index)))
        bringToFront(index);
}

/// The tab bar never turns a page by itself.
bool Pages::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        // A press beside the tabs gives -1 and is only swallowed.
        if (const int index = tabs_->tabAt(static_cast<QMouseEvent*>(event)->pos()); index >= 0)
            owner_.desk().soon(*this, [this, index] { turnTo(index); });
        return true;
    }
    // The second press of a quick pair arrives as a double click, and the wheel would change tabs,
    // so both are kept from the bar.
    return event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::Wheel;
}

} // namespace quorvane::forms
