#pragma once

#include "forms/choices.h"
#include "forms/layout.h"
#include "forms/message.h"

#include <QWidget>

class QStackedWidget;
class QTabBar;

namespace quorvane::forms {

/// `cont`: a frame round a group of controls. Hiding or disabling it hides or disables them all.
class Panel : public QWidget {
public:
    struct Options {
        QString caption;
        bool framed = true;
    };

    explicit Panel(const Options& options);
    Panel(Screen&, const Options& options) : Panel(options) {}

    /// `aside` stands at the right end of the caption's line.
    Panel& with(const Item& content, const Item& aside = {});

private:
    Options options_;
};

/// A panel that the screen need not keep hold of.
[[nodiscard]] Item panel(const QString& caption, const Item& content);

/// `cntayuda`: the valid codes of a box, floating beside it while it has the cursor. It is only for reading.
class HelpList : public QWidget {
public:
    struct Options {
        Control* box = nullptr;
        QString title;
        std::function<std::vector<Entry>()> entries;
    };

    HelpList(Screen& owner, const Options& options);

private:
    void appear();
    bool eventFilter(QObject* watched, QEvent* event) override;

    Options options_;
    QLabel& codes_ = label({}, "codes");
    QLabel& names_ = label({}, "names");
};

/// `ventanaerror`: a title and two lines that say why a value was refused, or what the clerk is waiting for. It is
/// hidden until it has something to say, and floats over the foot of its screen unless the layout gives it a place.
class Notice : public QWidget {
public:
    struct Options {
        QString title = "Validacion de Datos";
        Icon icon = Icon::Warning;
    };

    Notice(Screen& owner, const Options& options);

    void say(const QString& line1, const QString& line2 = {});

    /// Both lines, separated by "\n"; empty while the panel is hidden.
    [[nodiscard]] QString said() const;

private:
    Screen& owner_;
    QLabel& line1_ = label({}, "lblLinea1");
    QLabel& line2_ = label({}, "lblLinea2");
};

/// Tabbed pages, counted from 0. A page comes to the front when the cursor moves onto it. Its tab, and PageUp and
/// PageDown, move the cursor there, so the check of the box being left can refuse them.
class Pages : public QWidget {
public:
    struct Options {};

    Pages(Screen& owner, const Options& options);

    QWidget& addPage(const QString& caption, const Item& content);
    [[nodiscard]] QWidget& page(int index) const;
    [[nodiscard]] int front() const;

    /// Brings a page to the front without moving the cursor.
    void bringToFront(int index);

    /// Runs whenever another page has come to the front.
    void onTurned(Action action);

private:
    void turnTo(int index);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Screen& owner_;
    QTabBar* tabs_;
    QStackedWidget* pages_;
};

/// Shows a floating panel under a widget of its screen, or over it when there is no room below.
void floatBeside(QWidget& floating, const QWidget& anchor);

} // namespace quorvane::forms
