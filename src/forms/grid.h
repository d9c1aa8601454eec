#pragma once

#include "forms/control.h"
#include "forms/layout.h"

#include <QTableView>

#include <array>

namespace quorvane::forms {

/// A read-only list in columns, which asks only for the cells in view. Its change handlers run when the clerk moves
/// to another row. Enter and Tab leave it.
class Grid : public QTableView, public Control {
public:
    struct Heading {
        QString text;
        int width = 10; ///< In characters. Spare room goes to the widest columns.
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    struct Options {
        std::vector<Heading> headings;
        int lines = 12;
        QString tip;
    };

    using Cells = std::function<QString(int row, int column)>;

    Grid(Screen& owner, const Options& options);

    void setHeadings(std::vector<Heading> headings);

    /// Lists that many rows; the first becomes current.
    void list(int rows, Cells cells);

    [[nodiscard]] int count() const;
    [[nodiscard]] QString cell(int row, int column) const;

    /// -1 when there is no current row.
    [[nodiscard]] int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);

    virtual void first() { setCurrentRow(0); }
    virtual void last() { setCurrentRow(count() - 1); }
    void previous();
    void next();
    void nextOrPastLast() { setCurrentRow(currentRow() < 0 ? -1 : currentRow() + 1); }

    /// Shades one column, or none for -1.
    void markColumn(int column);

    void onHeadingClicked(std::function<void(int column)> action);
    void onDoubleClicked(Action action);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    /// Rows were added at one end of the list; the current row and the rows in view stay as they are.
    void grew(int atStart, int atEnd);

    /// The current row or the view has moved, perhaps close to an end of the list.
    virtual void moved() {}

    [[nodiscard]] bool wants(const Key& key) const override { return key.is(Qt::Key_Up) || key.is(Qt::Key_Down); }
    void receive(const Key& key) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void resizeEvent(QResizeEvent* event) override;

private:
    class Model;

    [[nodiscard]] int widthOf(const Heading& heading) const;

    Model* model_;
    int lines_;
};

struct Navigation {
    std::array<QString, 4> names{"cmdprimero", "cmdanterior", "cmdsiguiente", "cmdultimo"};
    bool passesLast = false; ///< "Next" on the last row leaves no row current.
};

/// The four buttons first, previous, next and last, with these tips. Each moves in the grid as the clerk would, and
/// gives it the cursor.
[[nodiscard]] Item navigation(Grid& grid, const std::array<QString, 4>& tips, const Navigation& options = {});

} // namespace quorvane::forms
