#pragma once

#include "forms/control.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace quorvane::forms {

/// A code of a catalog with its description.
struct Entry {
    QString code;
    QString name;
};

/// A drop-down list from which the clerk can only pick: with Up and Down, by typing the beginning of a name, or from
/// the list that the space bar opens.
class List : public QComboBox, public Control {
public:
    struct Options {
        int width = 24; ///< In characters.
        QString tip;
        bool showsCodes = false;
    };

    List(Screen& owner, const Options& options);

    /// Replaces the entries; none is chosen.
    void setEntries(std::vector<Entry> entries);

    /// Chooses the entry with that code, or none.
    void choose(const QString& code);

    /// Empty while nothing is chosen.
    [[nodiscard]] Entry chosen() const;

protected:
    [[nodiscard]] bool wants(const Key& key) const override { return key.is(Qt::Key_Up) || key.is(Qt::Key_Down); }

private:
    std::vector<Entry> entries_;
    bool showsCodes_;
};

/// Options of which one is chosen, counted from 0; the first is at the start. The cursor stands on the whole group:
/// the arrows change the choice, Enter and Tab move on.
class OptionGroup : public QWidget, public Control {
public:
    struct Options {
        QStringList captions;
        int columns = 1; ///< The options fill one column after another; 0 puts them all in one row.
        QString tip;
    };

    OptionGroup(Screen& owner, const Options& options);

    /// -1 while nothing is chosen.
    [[nodiscard]] int chosen() const { return group_.checkedId(); }
    void choose(int index);

    /// Runs after the change handlers when the choice was made outright, and not on the way with the arrows.
    void onPicked(Action action) { picked_ = std::move(action); }

    /// One option, to hide or disable it, or to give it a tip.
    [[nodiscard]] QAbstractButton& option(int index) const { return *group_.button(index); }

protected:
    [[nodiscard]] bool wants(const Key& key) const override { return key.is(Qt::Key_Up) || key.is(Qt::Key_Down); }
    void receive(const Key& key) override;
    [[nodiscard]] bool hasAccessKey(QChar letter) const override { return withAccessKey(letter) >= 0; }
    void useAccessKey(QChar letter) override { pick(withAccessKey(letter)); }

private:
    [[nodiscard]] bool offers(int index) const;
    [[nodiscard]] int withAccessKey(QChar letter) const;
    void pick(int index);

    QButtonGroup group_;
    Action picked_ = [] {};
};

/// A whole number between two limits, typed or stepped with Up and Down.
class Spinner : public QSpinBox, public Control {
public:
    struct Options {
        int minimum = 0;
        int maximum = 99;
        int value = 0;
        QString tip;
    };

    Spinner(Screen& owner, const Options& options);

protected:
    [[nodiscard]] bool wants(const Key& key) const override { return key.is(Qt::Key_Up) || key.is(Qt::Key_Down); }
    void receive(const Key& key) override;
    void arrive() override { selectAll(); }
    void stepBy(int steps) override;
};

/// A check box, turned by a click, the space bar or its access key.
class Tick : public QCheckBox, public Control {
public:
    struct Options {
        QString caption;
        QString tip;
    };

    Tick(Screen& owner, const Options& options);

protected:
    [[nodiscard]] bool hasAccessKey(QChar letter) const override { return accessKeyOf(text()) == letter; }
    void useAccessKey(QChar) override { click(); }
};

} // namespace quorvane::forms
