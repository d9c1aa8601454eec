/*
 * Shows rows of text that a callback supplies on demand, so the table itself stores just the
 * headings and the row count. list() installs callback and count together, and grew() later
 * extends the count at either end without a reset. Keys, buttons and calls that change the row go
 * through setCurrentRow(), which ends in moved(); mouse presses and scroll bar actions queue
 * moved() with soon(). Column widths come from the headings, and the widest columns take up the
 * spare room.
 */
#include "forms/grid.h"

#include "forms/button.h"
#include "forms/screen.h"
#include "forms/theme.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include <algorithm>

namespace quorvane::forms {

// Adapts the callback to Qt's model interface. The grid changes these fields directly, so changes
// to the headings or the row count must stand between the matching begin and end calls, or the
// view keeps stale sections and indexes.
class Grid::Model final : public QAbstractTableModel {
public:
    explicit Model(Grid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    int rowCount(const QModelIndex&) const override { return rows; }
    int columnCount(const QModelIndex&) const override { return static_cast<int>(headings.size()); }

    QVariant headerData(int column, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || column >= columnCount({}))
            return {};
        return role == Qt::DisplayRole ? headings[column].text : look(column, role);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole)
            return look(index.column(), role);
        // After the first failure further ones give blank cells without another message, until
        // list() resets the flag.
        try {
            return cells(index.row(), index.column());
        } catch (const std::exception&) {
            // Qt is painting and cannot be thrown through. The boundary hears of it afterwards, and only once.
            if (!std::exchange(failed, true))
                grid_.soon([failure = std::current_exception()] { std::rethrow_exception(failure); });
            return {};
        }
    }

    using QAbstractTableModel::beginInsertRows, QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::beginResetModel, QAbstractTableModel::endResetModel;

    std::vector<Heading> headings;
    Cells cells;
    int rows = 0;
    int marked = -1;
    mutable bool failed = false;

private:
    // Serves cells and headings alike. With marked at -1 no column is coloured.
    QVariant look(int column, int role) const {
        if (role == Qt::TextAlignmentRole)
            return (headings[column].alignment | Qt::AlignVCenter).toInt();
        return role == Qt::BackgroundRole && column == marked ? markedColour : QVariant();
    }

    Grid& grid_;
};

Grid::Grid(Screen& owner, const Options& options)
    : Control(owner, *this, options.tip), model_(new Model(*this)), lines_(options.lines) {
    setModel(model_);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setMinimumSectionSize(24);
    setHeadings(options.headings);
    // Qt emits this signal before the scroll bar takes its new value, so moved() has to wait to
    // see the new position.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { soon([this] { moved(); }); });
}

// Empties the grid, so that the view cannot ask the old callback for the new columns; list() must
// follow to show rows again. Widths are set after the reset because the header has no sections for
// the new columns before it.
void Grid::setHeadings(std::vector<Heading> headings) {
    model_->beginResetModel();
    model_->headings = std::move(headings);
    model_->rows = 0;
    model_->endResetModel();
    for (int column = 0; const Heading& heading : model_->headings)
        setColumnWidth(column++, widthOf(heading));
    updateGeometry();
}

void Grid::list(int rows, Cells cells) {
    model_->beginResetModel();
    model_->cells = std::move(cells);
    model_->rows = rows;
    model_->failed = false;
    model_->endResetModel();
    // With no rows this index is invalid, which leaves the grid without a current row.
    setCurrentIndex(model_->index(0, 0));
    scrollToTop();
}

// The callback must already answer for the new numbering, since the view may ask for cells as soon
// as rows are inserted. Inserting instead of resetting lets Qt keep the current row on the same
// record: row 3 becomes row 53 when 50 rows come in at the start.
void Grid::grew(int atStart, int atEnd) {
    const int topRow = rowAt(0);
    const auto insert = [this](int at, int rows) {
        if (rows == 0)
            return;
        // The range includes its last row: 20 rows added at 150 are 150 to 169. For zero rows it
        // would end before it begins, hence the early return.
        model_->beginInsertRows({}, at, at + rows - 1);
        model_->rows += rows;
        model_->endInsertRows();
    };
    insert(0, atStart);
    insert(count(), atEnd);
    // Keeps the same record at the top: if row 5 was there and 50 rows came before it, row 55 is
    // scrolled to. Naming the leftmost visible column avoids a jump back to column 0.
    if (atStart > 0)
        scrollTo(model_->index(topRow + atStart, std::max(columnAt(0), 0)), PositionAtTop);
}

int Grid::count() const {
    return model_->rows;
}

// Calls the callback directly, so unlike in data() its exceptions reach the caller.
QString Grid::cell(int row, int column) const {
    return model_->cells(row, column);
}

// Selecting column 0 would scroll the view back to the left, so the horizontal position is saved
// and restored. A row out of range, such as -1 in an empty grid, clears the current row.
void Grid::setCurrentRow(int row) {
    const int across = horizontalScrollBar()->value();
    setCurrentIndex(model_->index(row, 0));
    scrollTo(currentIndex());
    horizontalScrollBar()->setValue(across);
    moved();
}

// Without a current row, this goes to the last one, as if coming back from past the end; next()
// then does nothing.
void Grid::previous() {
    setCurrentRow(currentRow() < 0 ? count() - 1 : std::max(currentRow() - 1, 0));
}

void Grid::next() {
    if (currentRow() >= 0)
        setCurrentRow(std::min(currentRow() + 1, count() - 1));
}

void Grid::markColumn(int column) {
    model_->marked = column;
    viewport()->update();
}

void Grid::onHeadingClicked(std::function<void(int)> action) {
    horizontalHeader()->setSectionsClickable(true);
    // Left connected, the click would select the column and lose the current row.
    disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, nullptr);
    // The action is queued, not run inside Qt's signal. Each call adds another connection, so
    // earlier actions stay in force.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this, action = std::move(action)](int column) { soon([action, column] { action(column); }); });
}

void Grid::onDoubleClicked(Action action) {
    connect(this, &QTableView::doubleClicked, this, [this, action = std::move(action)] { soon(action); });
}

void Grid::receive(const Key& key) {
    // A page is one row less than fits, so that a row of the old page stays in view: 230 pixels at
    // 23 per row give 9. It is at least 1, or the page keys would do nothing in a very low grid.
    const int page = std::max(viewport()->height() / verticalHeader()->defaultSectionSize() - 1, 1);
    switch (key.code) {
    case Qt::Key_Up:
        previous();
        break;
    case Qt::Key_Down:
        next();
        break;
    case Qt::Key_PageUp:
        setCurrentRow(std::max(currentRow() - page, 0));
        break;
    case Qt::Key_PageDown:
        setCurrentRow(std::min(currentRow() + page, count() - 1));
        break;
    case Qt::Key_Home:
        first();
        break;
    case Qt::Key_End:
        last();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // These are pixels, and the row stays the same, so the change handlers are not run.
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + (key.code == Qt::Key_Left ? -120 : 120));
        return;
    default:
        return;
    }
    // Runs for each of the row keys, even when the row could not change, as with Up on the first
    // row.
    runChanged();
}

// A press beside the rows is dropped before Qt sees it, so it cannot disturb the selection.
void Grid::mousePressEvent(QMouseEvent* event) {
    if (!indexAt(event->pos()).isValid())
        return;
    QTableView::mousePressEvent(event);
    soon([this] { moved(); });
    reportChange();
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    const auto& headings = model_->headings;
    // Taking the maximum of an empty range is undefined.
    if (headings.empty())
        return;
    // Columns that are equally wide, as two surnames are, stay so.
    const int widest = std::ranges::max(headings, {}, &Heading::width).width;
    auto sharers = static_cast<int>(std::ranges::count(headings, widest, &Heading::width));
    int spare = viewport()->width();
    for (int column = 0; const Heading& heading : headings) {
        // The widest columns count with their natural width, not their present one, so that they
        // can shrink again after having been stretched.
        spare -= heading.width == widest ? widthOf(heading) : columnWidth(column);
        ++column;
    }
    for (int column = 0; const Heading& heading : headings) {
        if (heading.width == widest) {
            // Dividing by the sharers still to come leaves no pixel over: 101 spare for two
            // columns gives 50, then 51. If the room is too small the share is 0, and the grid
            // scrolls sideways.
            const int share = std::max(spare, 0) / sharers--;
            setColumnWidth(column, widthOf(heading) + share);
            spare -= share;
        }
        ++column;
    }
}

// The heading's width is a number of letters S. A longer title wins: 10 letters of 8 pixels make
// 80, but a title of 95 gives 95 + 12 = 107.
int Grid::widthOf(const Heading& heading) const {
    QFont bold = font();
    bold.setBold(true);
    return std::max(fontMetrics().horizontalAdvance('S') * heading.width,
                    QFontMetrics(bold).horizontalAdvance(heading.text)) +
           12;
}

// Asks for room for lines_ rows however many are listed, and caps the width; columns beyond the
// cap are reached by scrolling.
QSize Grid::sizeHint() const {
    constexpr int widestGrid = 1240;
    int width = verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    for (const Heading& heading : model_->headings)
        width += widthOf(heading);
    const int height = horizontalHeader()->sizeHint().height() + lines_ * verticalHeader()->defaultSectionSize();
    return {std::min(width, widestGrid), height + 2 * frameWidth()};
}

// The buttons keep a reference to the grid, which must outlive them. Each changes the row first
// and then hands the cursor to the grid, so the grid's "entered" handlers find the new row.
Item navigation(Grid& grid, const std::array<QString, 4>& tips, const Navigation& options) {
    const auto button = [&](int index, Button::Arrow arrow, void (Grid::*move)()) -> Item {
        const auto action = [&grid, move] {
            (grid.*move)();
            grid.runChanged();
            grid.owner().cursor().moveTo(grid);
        };
        return grid.owner().add<Button>(options.names[index], {.tip = tips[index], .action = action, .arrow = arrow});
    };
    return row({button(0, Button::Arrow::First, &Grid::first), button(1, Button::Arrow::Previous, &Grid::previous),
                button(2, Button::Arrow::Next, options.passesLast ? &Grid::nextOrPastLast : &Grid::next),
                button(3, Button::Arrow::Last, &Grid::last)});
}

} // namespace quorvane::forms
