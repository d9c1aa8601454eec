#include "output/column_plan.h"

#include "output/page.h"

#include <QSet>

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>

namespace quorvane::output {
namespace {

// At the usual size: the width of an average character of running text, the narrowest column, and the widest head
// that would rather not be broken.
constexpr int characterWidth = 44;
constexpr int narrowestColumn = 190;
constexpr int shortHead = 760;

int scaled(int usual, const TableType& type) {
    return usual * type.size / usualSize;
}

struct Need {
    std::size_t index = 0;
    int least = 0;
    /// The width at which nothing in the column wraps.
    int unwrapped = 0;
    /// A column of words may wrap shorter still, so that a row reads across one page.
    int squeezed = 0;
};

/// Columns that stay on one page.
using Block = std::vector<Need>;

int widestWord(const QString& head, const TableType& type) {
    int widest = 0;
    for (const QString& word : head.split(' '))
        widest = std::max(widest, widthOf(word, headFace(type)));
    return widest;
}

struct Widest {
    int cell = 0;
    /// Of the words of the cells, which no column breaks to fit.
    int word = 0;
};

Widest widestIn(const Body& body, std::size_t index, const TableType& type) {
    QSet<QString> cells;
    QSet<QString> words;
    for (const Body::Line& line : body.lines) {
        const QString cell = shown(line.cells[index]);
        cells.insert(cell);
        for (const QString& word : cell.split(' ', Qt::SkipEmptyParts))
            words.insert(word);
    }
    // A figure of a total is bold, and bold figures are no narrower than the others.
    const Face face = cellFace(body, index, body.columns[index].numeric ? Style::Strong : Style::Body, type);
    Widest widest;
    for (const QString& cell : cells)
        widest.cell = std::max(widest.cell, widthOf(cell, face));
    for (const QString& word : words)
        widest.word = std::max(widest.word, widthOf(word, face));
    return widest;
}

Need needOf(const Body& body, std::size_t index, const TableType& type) {
    const auto& [printed, numeric] = body.columns[index];
    const auto [cell, word] = widestIn(body, index, type);
    const int head = widthOf(printed.head, headFace(type));
    const int padding = 2 * cellPadding(type);
    // A long head takes three lines or so; one word to a line would make a tower of it.
    const int leastForHead = std::max(widestWord(printed.head, type), head / 3);
    const int leastForCell = numeric ? cell : std::min(cell, printed.wrapAt * scaled(characterWidth, type));
    // A compact column of figures is as wide as its widest figure, or two, so that a column of noughts does not crowd
    // its neighbours.
    const int narrowest = numeric && type.compact ? widthOf("00", cellFace(body, index, Style::Body, type)) + padding
                                                  : scaled(narrowestColumn, type);
    const int least = std::max(std::max(leastForHead, leastForCell) + padding, narrowest);
    const int squeezed = std::max(std::max({leastForHead, leastForCell / 2, word}) + padding, narrowest);
    return {index, least, std::max(least, std::max(cell, std::min(head, scaled(shortHead, type))) + padding),
            std::min(least, squeezed)};
}

int leastWidth(std::span<const Need> needs) {
    return std::accumulate(needs.begin(), needs.end(), 0, [](int sum, const Need& need) { return sum + need.least; });
}

/// Every column: the labels, then the others.
void forEachNeed(Block& labels, std::vector<Block>& blocks, const std::function<void(Need&)>& visit) {
    std::ranges::for_each(labels, visit);
    for (Block& block : blocks)
        std::ranges::for_each(block, visit);
}

/// Words rather wrap shorter than a row be read on two pages: when that makes the columns fit `width`, each column of
/// words gives up a part of the excess in proportion to what it may give.
void squeezeToFit(Block& labels, std::vector<Block>& blocks, int width) {
    int least = 0;
    int squeezed = 0;
    forEachNeed(labels, blocks, [&](Need& need) {
        least += need.least;
        squeezed += need.squeezed;
    });
    if (least <= width || squeezed > width)
        return;
    const qint64 excess = least - width;
    const qint64 yielding = least - squeezed;
    forEachNeed(labels, blocks, [&](Need& need) {
        const qint64 may = need.least - need.squeezed;
        need.least -= static_cast<int>(std::min(may, (may * excess + yielding - 1) / yielding));
    });
}

void widenEvenly(std::span<Need> needs, int spare) {
    for (auto left = std::ssize(needs); Need & need : needs) {
        const int share = spare / static_cast<int>(left--);
        need.least += share;
        spare -= share;
    }
}

/// Spends up to `spare` on the columns that wrap, each in proportion to what it lacks.
void unwrap(std::span<Need> needs, int spare) {
    qint64 lacking = 0;
    for (const Need& need : needs)
        lacking += std::max(0, need.unwrapped - need.least);
    for (Need& need : needs) {
        if (need.unwrapped > need.least)
            need.least += static_cast<int>((need.unwrapped - need.least) * std::min<qint64>(spare, lacking) / lacking);
    }
}

Block labelsOf(const Body& body, const TableType& type) {
    Block labels;
    for (std::size_t i = 0; i < body.labelCount; ++i)
        labels.push_back(needOf(body, i, type));
    return labels;
}

std::vector<Block> blocksOf(const Body& body, const TableType& type) {
    std::vector<Block> blocks;
    const auto groupOf = [&](std::size_t index) { return body.columns[index].printed.group; };
    for (std::size_t i = body.labelCount; i < body.columns.size(); ++i) {
        if (blocks.empty() || groupOf(i).isEmpty() || groupOf(i) != groupOf(i - 1))
            blocks.emplace_back();
        blocks.back().push_back(needOf(body, i, type));
    }
    for (Block& block : blocks) {
        const int forGroup = widestWord(groupOf(block.front().index), type) + 2 * cellPadding(type);
        widenEvenly(block, std::max(0, forGroup - leastWidth(block)));
        // Nor does a column give up what its group's head needs.
        if (leastWidth(block) <= forGroup) {
            for (Need& need : block)
                need.squeezed = need.least;
        }
    }
    return blocks;
}

/// A group that no page can hold whole is dealt out column by column.
std::vector<Block> brokenToFit(const std::vector<Block>& blocks, int room) {
    std::vector<Block> fitting;
    for (const Block& block : blocks) {
        if (leastWidth(block) <= room) {
            fitting.push_back(block);
            continue;
        }
        for (const Need& need : block)
            fitting.push_back({{need.index, std::min(need.least, room), need.unwrapped}});
    }
    return fitting;
}

std::vector<Block> deal(const std::vector<Block>& blocks, int room) {
    std::vector<Block> pages(1);
    for (const Block& block : blocks) {
        if (!pages.back().empty() && leastWidth(pages.back()) + leastWidth(block) > room)
            pages.emplace_back();
        pages.back().insert(pages.back().end(), block.begin(), block.end());
    }
    return pages;
}

/// As many pages as `deal` needs, but without a last one that holds a lone column.
std::vector<Block> dealEvenly(const std::vector<Block>& blocks, int room, int step) {
    const std::size_t count = deal(blocks, room).size();
    while (count > 1 && room > narrowestColumn && deal(blocks, room - step).size() == count)
        room -= step;
    return deal(blocks, room);
}

} // namespace

int cellPadding(const TableType& type) {
    // Even a quarter of the size keeps two figures side by side apart by half an em.
    return type.size * (type.compact ? 3 : 6) / 16;
}

Face headFace(const TableType& type) {
    return {Style::Head, type.size};
}

Face cellFace(const Body& body, std::size_t column, Style style, const TableType& type) {
    return {style, type.size, type.compact && body.columns[column].numeric};
}

int widthNeeded(const Body& body, const TableType& type) {
    int width = leastWidth(labelsOf(body, type));
    for (const Block& block : blocksOf(body, type))
        width += leastWidth(block);
    return width;
}

int squeezedWidthNeeded(const Body& body, const TableType& type) {
    Block labels = labelsOf(body, type);
    std::vector<Block> blocks = blocksOf(body, type);
    int width = 0;
    forEachNeed(labels, blocks, [&](Need& need) { width += need.squeezed; });
    return width;
}

std::vector<Strip> planColumns(const Body& body, int pageWidth, const TableType& type) {
    Block labels = labelsOf(body, type);
    std::vector<Block> blocks = blocksOf(body, type);
    squeezeToFit(labels, blocks, pageWidth);
    while (leastWidth(labels) > pageWidth * 2 / 3)
        std::ranges::max_element(labels, {}, &Need::least)->least -= cellPadding(type);
    const int room = pageWidth - leastWidth(labels);
    std::vector<Block> pages = dealEvenly(brokenToFit(blocks, room), room, cellPadding(type));

    // The labels are equally wide on every page, so that pages laid side by side read as one table.
    const int fullest = leastWidth(std::ranges::max(pages, {}, [](const Block& page) { return leastWidth(page); }));
    unwrap(labels, (room - fullest) * 3 / 4);

    std::vector<Strip> strips;
    for (Block& page : pages) {
        const auto spare = [&] { return pageWidth - leastWidth(labels) - leastWidth(page); };
        unwrap(page, spare());
        widenEvenly(page.empty() ? labels : page, spare());
        page.insert(page.begin(), labels.begin(), labels.end());
        Strip& strip = strips.emplace_back();
        for (int left = 0; const Need& need : page) {
            strip.push_back({need.index, left, need.least});
            left += need.least;
        }
    }
    return strips;
}

} // namespace quorvane::output
