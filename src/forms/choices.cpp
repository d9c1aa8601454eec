#include "forms/choices.h"

#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace quorvane::forms {

List::List(Screen& owner, const Options& options)
    : Control(owner, *this, options.tip), showsCodes_(options.showsCodes) {
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(options.width);
    connect(this, &QComboBox::activated, this, [this] { reportChange(); });
}

void List::setEntries(std::vector<Entry> entries) {
    entries_ = std::move(entries);
    clear();
    for (const Entry& entry : entries_)
        addItem(showsCodes_ ? entry.name + "  (" + entry.code + ")" : entry.name);
    setCurrentIndex(-1);
}

void List::choose(const QString& code) {
    const auto found = std::ranges::find(entries_, code, &Entry::code);
    setCurrentIndex(found == entries_.end() ? -1 : static_cast<int>(found - entries_.begin()));
}

Entry List::chosen() const {
    return currentIndex() < 0 ? Entry() : entries_[currentIndex()];
}

OptionGroup::OptionGroup(Screen& owner, const Options& options) : Control(owner, *this, options.tip) {
    const int count = static_cast<int>(options.captions.size());
    const int lines = options.columns == 0 ? 1 : (count + options.columns - 1) / options.columns;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(options.captions[i]);
        button->setFocusPolicy(Qt::NoFocus);
        group_.addButton(button, i);
        grid->addWidget(button, i % lines, i / lines);
    }
    grid->setColumnStretch(grid->columnCount(), 1);
    choose(0);
    connect(&group_, &QButtonGroup::idClicked, this, [this](int index) {
        choose(index);
        soon([this, index] { pick(index); });
    });
}

void OptionGroup::choose(int index) {
    group_.setExclusive(false);
    for (QAbstractButton* button : group_.buttons())
        button->setChecked(group_.id(button) == index);
    group_.setExclusive(true);
    setFocusProxy(group_.button(std::max(index, 0)));
}

void OptionGroup::receive(const Key& key) {
    const int step = key.is(Qt::Key_Down) || key.is(Qt::Key_Right) ? 1
                     : key.is(Qt::Key_Up) || key.is(Qt::Key_Left)  ? -1
                                                                   : 0;
    if (step == 0) {
        if (key.is(Qt::Key_Space))
            pick(std::max(chosen(), 0));
        return;
    }
    for (int i = chosen() + step; group_.button(i); i += step) {
        if (offers(i)) {
            choose(i);
            return runChanged();
        }
    }
}

bool OptionGroup::offers(int index) const {
    return option(index).isEnabled() && option(index).isVisibleTo(this);
}

int OptionGroup::withAccessKey(QChar letter) const {
    for (int i = 0; group_.button(i); ++i)
        if (offers(i) && accessKeyOf(option(i).text()) == letter)
            return i;
    return -1;
}

void OptionGroup::pick(int index) {
    choose(index);
    runChanged();
    picked_();
}

Spinner::Spinner(Screen& owner, const Options& options) : Control(owner, *this, options.tip) {
    setLocale(QLocale::c());
    setRange(options.minimum, options.maximum);
    setValue(options.value);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumWidth(fontMetrics().horizontalAdvance(QString::number(options.maximum)) + 36);
    onLeft([this] { interpretText(); });
}

void Spinner::receive(const Key& key) {
    const int before = value();
    Control::receive(key);
    if (value() != before && !wants(key))
        runChanged();
}

void Spinner::stepBy(int steps) {
    QSpinBox::stepBy(steps);
    reportChange();
}

Tick::Tick(Screen& owner, const Options& options) : QCheckBox(options.caption), Control(owner, *this, options.tip) {
    connect(this, &QCheckBox::clicked, this, [this] { reportChange(); });
}

} // namespace quorvane::forms
