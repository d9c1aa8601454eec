#include "support/clerk.h"

#include "forms/panels.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>

#include <stdexcept>

namespace quorvane::tests {
namespace {

/// Where the display server's clock stands when the clerk's begins: 32 bits of milliseconds, half a minute from
/// beginning again.
constexpr quint32 serverAtStart = 0xFFFF'FFFF - 30'000;

void post(QWindow* window, QKeyCombination key, const QString& text, quint64 stamp) {
    auto* event = new QKeyEvent(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
    event->setTimestamp(stamp);
    QCoreApplication::postEvent(window, event);
}

QWidget* descend(QWidget* from, const QString& path) {
    for (const QString& name : path.split('/'))
        from = from ? from->findChild<QWidget*>(name) : nullptr;
    return from;
}

/// A screen that has just opened finds its size one level of panels at each turn of the event loop.
void settleLayouts() {
    constexpr int deepestNesting = 6;
    for (int level = 0; level < deepestNesting; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

/// The room that a layout must give a widget for it to show whole: its minimum size hint, or its whole size hint where
/// it may not shrink, unless it says otherwise by a minimum size of its own or by being ignored; and the height that
/// its width takes, as wrapped lines do.
QSize needed(const QWidget& widget) {
    const QSizePolicy policy = widget.sizePolicy();
    const QSize hint = widget.sizeHint().expandedTo(widget.minimumSizeHint());
    const QSize least = widget.minimumSizeHint();
    const auto along = [](QSizePolicy::Policy way, int whole, int smallest, int set) {
        if (set > 0)
            return set;
        if (way == QSizePolicy::Ignored)
            return 0;
        return way & QSizePolicy::ShrinkFlag ? smallest : whole;
    };
    QSize room(along(policy.horizontalPolicy(), hint.width(), least.width(), widget.minimumWidth()),
               along(policy.verticalPolicy(), hint.height(), least.height(), widget.minimumHeight()));
    if (widget.hasHeightForWidth() && policy.verticalPolicy() != QSizePolicy::Ignored)
        room.setHeight(std::max(room.height(), widget.heightForWidth(widget.width())));
    return room.boundedTo(widget.maximumSize());
}

/// How a fault names a widget: by its name, or by its kind and text within the nearest part that has a name.
QString described(const QWidget& widget) {
    if (!widget.objectName().isEmpty())
        return widget.objectName();
    QString said = widget.metaObject()->className();
    if (const QVariant text = widget.property("text"); text.isValid() && !text.toString().isEmpty())
        said += " \"" + text.toString() + "\"";
    for (const QWidget* part = widget.parentWidget(); part; part = part->parentWidget())
        if (!part->objectName().isEmpty())
            return said + " in " + part->objectName();
    return said;
}

/// Whether the widget is a part of a list or a grid, which places its rows, headers and scroll bars itself, and scrolls
/// what does not fit.
bool scrolls(const QWidget& widget, const QWidget& screen) {
    for (const QWidget* part = widget.parentWidget(); part && part != &screen; part = part->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(part))
            return true;
    return false;
}

QRect onDisplay(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint()), widget.size()};
}

} // namespace

Clerk::Clerk(MainWindow window) {
    desk.setWait([this] { fiber_.pause(); });
    desk.setClock([this] { return now_; });
    desk.resize(1024, 749);
    // The menus take their room even where a test opens its screens directly and leaves them empty.
    QMenuBar menus;
    menus.addMenu("&Salir");
    desk.menuBar().setMinimumHeight(menus.sizeHint().height());
    desk.winId();
    if (window == MainWindow::Shown)
        desk.show();
    fiber_.resume();
}

Clerk::~Clerk() {
    desk.quit();
    fiber_.resume();
}

void Clerk::start(forms::Action action) {
    desk.soon(desk, std::move(action));
    fiber_.resume();
    // A screen that has just opened may still be about to grow; a clerk aims at where things come to rest.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

quint64 Clerk::stamp() const {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now_.time_since_epoch());
    return static_cast<quint32>(serverAtStart + static_cast<quint64>(elapsed.count()));
}

void Clerk::keys(const QString& text) {
    using namespace std::chrono_literals;
    // The clock stands at the last key, as it does after keys typed in one instant.
    const auto handsPace = std::exchange(rested_, false) ? 100ms : 0ms;
    type(text, handsPace);
    if (!text.isEmpty())
        now_ -= handsPace;
    fiber_.resume();
}

void Clerk::keysWhileBusy(const QString& text, std::chrono::milliseconds pace) {
    rested_ = false;
    type(text, pace);
    fiber_.resume();
}

void Clerk::type(const QString& text, std::chrono::milliseconds pace) {
    QWindow* window = desk.windowHandle();
    for (qsizetype i = 0; i < text.size(); ++i, now_ += pace) {
        const quint64 typed = stamp();
        if (text[i] == '\n') {
            post(window, Qt::Key_Return, "\r", typed);
        } else if (text[i] == '{') {
            const QString name = text.mid(i + 1, text.indexOf('}', i) - i - 1);
            const QKeyCombination key = QKeySequence(name)[0];
            if (key.key() == Qt::Key_unknown)
                throw std::invalid_argument("no such key: " + name.toStdString());
            post(window, key, key.key() == Qt::Key_Space ? " " : "", typed);
            i += name.size() + 1;
        } else if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            // A keyboard or an input method gives a character beyond 16 bits as one key, with both its halves.
            post(window, static_cast<Qt::Key>(QChar::surrogateToUcs4(text[i], text[i + 1])), text.mid(i, 2), typed);
            ++i;
        } else {
            post(window, static_cast<Qt::Key>(text[i].toUpper().unicode()), text[i], typed);
        }
    }
}

void Clerk::click(const QString& name, std::optional<QPoint> at) {
    point(widget(name), at, {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

void Clerk::hover(const QString& name, std::optional<QPoint> at) {
    point(widget(name), at, {QEvent::MouseMove});
}

void Clerk::clickTab(int page) {
    const auto& tabs = *desk.top()->findChild<QTabBar*>();
    point(tabs, tabs.tabRect(page).center(), {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

void Clerk::point(const QWidget& widget, std::optional<QPoint> at, std::initializer_list<QEvent::Type> events) {
    settleLayouts();
    if (!widget.isVisible())
        throw std::invalid_argument(widget.objectName().toStdString() + " is not in view");
    // A check box answers only on its mark and caption, which may be far from the middle of its cell.
    const QPoint middle(qobject_cast<const QAbstractButton*>(&widget) ? 8 : widget.width() / 2, widget.height() / 2);
    const QPoint target = widget.mapTo(widget.window(), at.value_or(middle));
    const auto send = [&](QEvent::Type type, QPoint where) {
        const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const auto held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        auto* event = new QMouseEvent(type, where, widget.window()->mapToGlobal(where), button, held, {});
        event->setTimestamp(stamp());
        QCoreApplication::postEvent(widget.window()->windowHandle(), event);
    };
    send(QEvent::MouseMove, target + QPoint(1, 0));
    for (const QEvent::Type type : events)
        send(type, target);
    fiber_.resume();
}

QString Clerk::screen() const {
    return desk.top() ? desk.top()->objectName() : QString();
}

QString Clerk::cursor() const {
    const forms::Control* control = desk.top() ? desk.top()->cursor().current() : nullptr;
    return control ? control->widget().objectName() : QString();
}

QString Clerk::message() const {
    return screen() == "mensaje" ? text("texto") : QString();
}

QString Clerk::messageTitle() const {
    return screen() == "mensaje" ? desk.top()->windowTitle() : QString();
}

QString Clerk::dismiss() {
    QString said = message();
    if (!said.isEmpty()) {
        rest();
        keys("\n");
    }
    return said;
}

QString Clerk::validation() const {
    return desk.top() ? desk.top()->validation().said() : QString();
}

QString Clerk::text(const QString& name) const {
    for (const char* property : {"text", "currentText", "plainText"})
        if (const QVariant value = widget(name).property(property); value.isValid())
            return value.toString();
    throw std::invalid_argument(name.toStdString() + " shows no text");
}

QStringList Clerk::clipped() const {
    settleLayouts();
    QStringList faults;
    const QWidget* screen = desk.top();
    if (!screen)
        return faults;
    // A screen of its own, with the main window out of view, has the display's room.
    const QWidget* room = screen->isWindow() ? nullptr : screen->parentWidget();
    const QRect roomOnDisplay = room ? onDisplay(*room) : screen->screen()->availableGeometry();
    // One that does not fill the main window stands in it as a window, with some of the background round it.
    if (room && screen->geometry() != room->rect() && !room->rect().adjusted(1, 1, -1, -1).contains(screen->geometry()))
        faults.append(described(*screen) + " leaves none of the main window's background round it");
    QList<const QWidget*> widgets{screen};
    for (const QWidget* widget : screen->findChildren<QWidget*>())
        if (widget->isVisible() && !widget->isWindow() && !scrolls(*widget, *screen))
            widgets.append(widget);
    for (const QWidget* widget : widgets) {
        const QRect whole = onDisplay(*widget);
        const QWidget* holder = nullptr; // the nearest part that does not hold it whole
        for (const QWidget* part = widget->parentWidget(); part && part != room && !holder; part = part->parentWidget())
            if (!onDisplay(*part).contains(whole))
                holder = part;
        if (!whole.isEmpty() && !roomOnDisplay.contains(whole))
            faults.append(described(*widget) + " lies past the main window");
        else if (!whole.isEmpty() && holder)
            faults.append(described(*widget) + " lies past " + described(*holder));
        if (const QSize least = needed(*widget); widget->width() < least.width() || widget->height() < least.height())
            faults.append(QString("%1 has %2x%3 of the %4x%5 that it needs")
                              .arg(described(*widget))
                              .arg(widget->width())
                              .arg(widget->height())
                              .arg(least.width())
                              .arg(least.height()));
    }
    return faults;
}

void Clerk::screenshot(const QString& file) {
    settleLayouts();
    (desk.top() ? desk.top()->window() : &desk)->grab().save(file);
}

QWidget& Clerk::widget(const QString& name) const {
    QWidgetList places = QApplication::topLevelWidgets();
    places.prepend(desk.top());
    for (QWidget* place : places)
        if (QWidget* found = descend(place, name))
            return *found;
    throw std::invalid_argument("no widget is named " + name.toStdString());
}

} // namespace quorvane::tests
