/*
 * Builds the parts of a printed page: heading, foot, column heads, table lines and the notice that
 * there are no records. A piece has its origin at its own upper left corner, and its height tells
 * how much room it takes. The heading, foot and notice grow downwards, as the helpers put text
 * under what is there and raise the height. Heads and table lines set their cells first, take
 * their height from the tallest, and only then fit boxes, tints and lines to it.
 */
#include "output/piece.h"

#include <algorithm>

namespace quorvane::output {
namespace {

/// Above and below a line of text, at the usual size.
constexpr int linePadding = 19;
constexpr int hairline = 4;
constexpr int rule = 8;
constexpr int gap = 70;

int heightOf(const Text& text) {
    return static_cast<int>(text.lines.size()) * lineHeight(text.face);
}

int linePaddingOf(int size) {
    return linePadding * size / usualSize;
}

int rightOf(const PlacedColumn& column) {
    return column.left + column.width;
}

/// Adds a paragraph across the piece's width, under what it holds so far.
void addParagraph(Piece& piece, const QString& words, Style style, Qt::Alignment alignment, int width) {
    // The words are wrapped first, because the height of the box follows from the number of lines.
    Text text{{}, wrap(words, style, width), style, alignment};
    text.box = {0, piece.height, width, heightOf(text)};
    piece.height += text.box.height();
    piece.texts.push_back(std::move(text));
}

/// Adds one small text to the left and another to the right.
void addMarginLine(Piece& piece, const QString& left, const QString& right, int width) {
    // Both texts share this box, so the piece grows by one line, not two.
    const QRect box(0, piece.height, width, lineHeight(Style::Margin));
    piece.texts.push_back({box, {left}, Style::Margin, Qt::AlignLeft});
    piece.texts.push_back({box, {right}, Style::Margin, Qt::AlignRight});
    piece.height += box.height();
}

// Wraps the words between two edges, less the padding on either side. The box starts at the top of
// the piece and is just as high as its own text needs: one body line at size 80 takes 96 + 2 * 19
// = 134. `headsPiece` and `linePiece` then fit it to the height they settle on.
Text cellText(const QString& words, int left, int right, const Face& face, const TableType& type,
              Qt::Alignment alignment) {
    const int width = right - left - 2 * cellPadding(type);
    Text text{{}, wrap(words, face, width), face, alignment};
    text.box = {left + cellPadding(type), 0, width, heightOf(text) + 2 * linePaddingOf(type.size)};
    return text;
}

int tallest(const std::vector<Text>& texts) {
    int height = 0;
    for (const Text& text : texts)
        height = std::max(height, text.box.height());
    return height;
}

const QString& groupOf(const Body& body, const PlacedColumn& column) {
    return body.columns[column.index].printed.group;
}

Qt::Alignment alignmentOf(const Body& body, const PlacedColumn& column) {
    return body.columns[column.index].numeric ? Qt::AlignRight : Qt::AlignLeft;
}

/// Upright lines part the groups, so that the eye keeps to its three columns down a page of figures.
void addGroupLines(Piece& piece, const Body& body, const Strip& strip) {
    // Uses the piece's height, so it must run after that is final. Neighbours without a group have
    // the same empty name, and no line parts them.
    for (std::size_t i = 1; i < strip.size(); ++i) {
        if (groupOf(body, strip[i]) != groupOf(body, strip[i - 1]))
            piece.fills.push_back({{strip[i].left, 0, hairline, piece.height}, Tint::Hairline});
    }
}

std::vector<Text> groupHeads(const Body& body, const Strip& strip, const TableType& type) {
    std::vector<Text> heads;
    // Each pass takes one run of neighbouring columns of the same group and sets a single head
    // across it. Only this strip is looked at, so a group dealt out over several pages gets a head
    // on each of them.
    for (auto first = strip.begin(); first != strip.end();) {
        const QString& group = groupOf(body, *first);
        const auto end = std::find_if(first, strip.end(), [&](auto& column) { return groupOf(body, column) != group; });
        if (!group.isEmpty())
            heads.push_back(cellText(group, first->left, rightOf(*(end - 1)), headFace(type), type, Qt::AlignHCenter));
        first = end;
    }
    return heads;
}

// A zero in a detail line is faint, so that the other figures stand out; totals and sections stay
// strong even at zero.
Style styleOf(const Body::Line& line, const Value& cell) {
    if (line.kind != Body::Kind::Detail)
        return Style::Strong;
    return cell == Value(qint64{0}) ? Style::Faint : Style::Body;
}

/// A caption runs on to the line's first figure.
int captionEnd(const Body& body, const Body::Line& line, const Strip& strip) {
    // Labels open the strip, so their count is also the place of the first other column. Without
    // labels the search still starts at 1, since a caption that ended at the first column's left
    // edge would have no width. If the remaining cells are blank, the caption gets the whole
    // width.
    for (std::size_t i = std::max<std::size_t>(body.labelCount, 1); i < strip.size(); ++i) {
        if (!shown(line.cells[strip[i].index]).isEmpty())
            return strip[i].left;
    }
    return rightOf(strip.back());
}

} // namespace

Piece headingPiece(const Report& report, int width) {
    Piece piece;
    addMarginLine(piece, report.heading.office.simplified(), shown(report.heading.issued), width);
    piece.fills.push_back({{0, piece.height + linePadding, width, hairline}, Tint::Hairline});
    piece.height += 2 * gap;
    addParagraph(piece, report.layout.title, Style::Title, Qt::AlignHCenter, width);
    piece.height += linePadding;
    for (const QString& line : report.heading.lines) {
        // A blank line is skipped because `wrap` would still make one empty line of it, and the
        // heading would grow for nothing.
        if (!line.trimmed().isEmpty())
            addParagraph(piece, line, Style::Subtitle, Qt::AlignHCenter, width);
    }
    piece.height += gap;
    return piece;
}

Piece footPiece(const Layout& layout, const QString& pageNumber, int width) {
    // The starting height is blank space that keeps the foot apart from what is printed above it.
    Piece piece{.height = gap};
    if (!layout.note.isEmpty())
        addParagraph(piece, layout.note, Style::Margin, Qt::AlignLeft, width);
    piece.fills.push_back({{0, piece.height + linePadding, width, hairline}, Tint::Hairline});
    piece.height += 2 * linePadding;
    addMarginLine(piece, "Quorvane · " + layout.name, pageNumber, width);
    return piece;
}

// `height` is a least height: it can make the piece taller, but not cut off a head that needs
// more.
Piece headsPiece(const Body& body, const Strip& strip, const TableType& type, int height) {
    std::vector<Text> groups = groupHeads(body, strip, type);
    // Zero when no column of the strip has a group, so the heads then take up the whole piece.
    const int upper = tallest(groups);
    Piece piece;
    for (const PlacedColumn& column : strip) {
        const QString& head = body.columns[column.index].printed.head;
        piece.texts.push_back(
            cellText(head, column.left, rightOf(column), headFace(type), type, alignmentOf(body, column)));
    }
    // Group heads stand above the column heads, with a rule at either edge. At size 80 a head of
    // one line takes 91 + 38 = 129, so one line of each makes 129 + 129 + 16 = 274.
    piece.height = std::max(height, upper + tallest(piece.texts) + 2 * rule);

    const int width = rightOf(strip.back());
    // The tint comes first, as fills are painted in order and it would hide the rules.
    piece.fills = {{{0, 0, width, piece.height}, Tint::Head},
                   {{0, 0, width, rule}, Tint::Rule},
                   {{0, piece.height - rule, width, rule}, Tint::Rule}};
    // Relies on `texts` matching the strip position by position, so it must come before the group
    // heads are appended.
    for (std::size_t i = 0; i < strip.size(); ++i) {
        // A head without a group gets the full height between the rules and is centred in it. In
        // the example of 274, a head under a group runs from 137 to 265, again 129 high.
        piece.texts[i].box.setTop(groupOf(body, strip[i]).isEmpty() ? rule : rule + upper);
        // The bottom of a QRect is its last row, not the one after it, hence the one taken off.
        piece.texts[i].box.setBottom(piece.height - rule - 1);
    }
    for (Text& group : groups) {
        group.box = {group.box.left(), rule, group.box.width(), upper};
        piece.fills.push_back({{group.box.left(), rule + upper, group.box.width(), hairline}, Tint::Hairline});
        piece.texts.push_back(std::move(group));
    }
    addGroupLines(piece, body, strip);
    return piece;
}

Piece linePiece(const Body& body, const Body::Line& line, const Strip& strip, const TableType& type, int height,
                bool striped) {
    const bool band = line.kind != Body::Kind::Detail;
    Piece piece;
    if (band)
        piece.texts.push_back(
            cellText(line.caption, 0, captionEnd(body, line, strip), {Style::Strong, type.size}, type, Qt::AlignLeft));
    for (const PlacedColumn& column : strip) {
        const Value& cell = line.cells[column.index];
        const QString words = shown(cell);
        // On a band the caption takes the place of the label cells. Blank cells add no text, which
        // is what lets a caption run across them.
        if (words.isEmpty() || (band && column.index < body.labelCount))
            continue;
        piece.texts.push_back(cellText(words, column.left, rightOf(column),
                                       cellFace(body, column.index, styleOf(line, cell), type), type,
                                       alignmentOf(body, column)));
    }
    // One body line with its padding is the least height, so a row whose cells are all blank still
    // takes up room.
    piece.height =
        std::max({height, tallest(piece.texts), lineHeight({Style::Body, type.size}) + 2 * linePaddingOf(type.size)});
    // Boxes are stretched to the full height because text is centred in its box; a cell of one
    // line then stands midway beside a neighbour of three.
    for (Text& text : piece.texts)
        text.box.setHeight(piece.height);

    // A band keeps its own tint even where the stripe would fall on it.
    if (band || striped)
        piece.fills.push_back({{0, 0, rightOf(strip.back()), piece.height}, band ? Tint::Band : Tint::Stripe});
    // Added after the tint, so that the rule along the lower edge stays visible.
    if (line.kind == Body::Kind::Total)
        piece.fills.push_back({{0, piece.height - hairline, rightOf(strip.back()), hairline}, Tint::Rule});
    addGroupLines(piece, body, strip);
    return piece;
}

Piece emptyPiece(int width) {
    // The gap here and the one added at the end leave equal space above and below the words.
    Piece piece{.height = gap};
    addParagraph(piece, "Sin registros", Style::Faint, Qt::AlignHCenter, width);
    piece.height += gap;
    return piece;
}

} // namespace quorvane::output
