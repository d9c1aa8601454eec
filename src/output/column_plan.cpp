#include "output/column_plan.h"

#include "output/page.h"

#include <QSet>

#include <algorithm>
#include <numeric>
#include <span>

namespace quorvane::output {
namespace {

/// The width of an average character of running text.
constexpr int characterWidth = 44;
constexpr int narrowestColumn = 190;
/// A head of up to this width would rather not be broken.
constexpr int shortHead = 760;

struct Need {
    std::size_t index = 0;
    int least = 0;
    /// The width at which nothing in the column wraps.
    int unwrapped = 0;
};

/// Columns that stay on one page.
using Block = std::vector<Need>;

int widestWord(const QString& head) {
    int widest = 0;
    for (const QString& word : head.split(' '))
        widest = std::max(widest, widthOf(word, Style::Head));
    return widest;
}

int widestCell(const Body& body, std::size_t index) {
    QSet<QString> cells;
    for (const Body::Line& line : body.lines)
        cells.insert(shown(line.cells[index]));
    int widest = 0;
    for (const QString& cell : cells)
        widest = std::max(widest, widthOf(cell, body.columns[index].numeric ? Style::Strong : Style::Body));
    return widest;
}

Need needOf(const Body& body, std::size_t index) {
    const auto& [printed, numeric] = body.columns[index];
    const int cell = widestCell(body, index);
    const int head = widthOf(printed.head, Style::Head);
    // A long head takes three lines or so; one word to a line would make a tower of it.
    const int leastForHead = std::max(widestWord(printed.head), head / 3);
    const int leastForCell = numeric ? cell : std::min(cell, printed.wrapAt * characterWidth);
    const int least = std::max(std::max(leastForHead, leastForCell) + 2 * cellPadding, narrowestColumn);
    return {index, least, std::max(least, std::max(cell, std::min(head, shortHead)) + 2 * cellPadding)};
}

int leastWidth(std::span<const Need> needs) {
    return std::accumulate(needs.begin(), needs.end(), 0, [](int sum, const Need& need) { return sum + need.least; });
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

Block labelsOf(const Body& body) {
    Block labels;
    for (std::size_t i = 0; i < body.labelCount; ++i)
        labels.push_back(needOf(body, i));
    return labels;
}

std::vector<Block> blocksOf(const Body& body) {
    std::vector<Block> blocks;
    const auto groupOf = [&](std::size_t index) { return body.columns[index].printed.group; };
    for (std::size_t i = body.labelCount; i < body.columns.size(); ++i) {
        if (blocks.empty() || groupOf(i).isEmpty() || groupOf(i) != groupOf(i - 1))
            blocks.emplace_back();
        blocks.back().push_back(needOf(body, i));
    }
    for (Block& block : blocks) {
        const int forGroup = widestWord(groupOf(block.front().index)) + 2 * cellPadding;
        widenEvenly(block, std::max(0, forGroup - leastWidth(block)));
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
std::vector<Block> dealEvenly(const std::vector<Block>& blocks, int room) {
    const std::size_t count = deal(blocks, room).size();
    while (count > 1 && room > narrowestColumn && deal(blocks, room - cellPadding).size() == count)
        room -= cellPadding;
    return deal(blocks, room);
}

} // namespace

int widthNeeded(const Body& body) {
    int width = leastWidth(labelsOf(body));
    for (const Block& block : blocksOf(body))
        width += leastWidth(block);
    return width;
}

std::vector<Strip> planColumns(const Body& body, int pageWidth) {
    Block labels = labelsOf(body);
    while (leastWidth(labels) > pageWidth * 2 / 3)
        std::ranges::max_element(labels, {}, &Need::least)->least -= cellPadding;
    const int room = pageWidth - leastWidth(labels);
    std::vector<Block> pages = dealEvenly(brokenToFit(blocksOf(body), room), room);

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
