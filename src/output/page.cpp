/*
 * Measures, breaks and paints text in the page's own unit. Fonts are sized in pixels that count as
 * that unit, and the painter is scaled only when a page is drawn, so `wrap` and `widthOf` measure
 * with the same font that `paintText` uses. Looks and colours are found by the numeric value of
 * their enum, so both tables must keep the order of the enums.
 */
#include "output/page.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>
#include <cmath>

namespace quorvane::output {
namespace {

struct Look {
    /// At the usual size of a table.
    int size;
    bool bold;
    QRgb colour;
};

const Look& lookOf(Style style) {
    static constexpr std::array<Look, 7> looks{{
        {130, true, 0x14304f}, // Title
        {95, false, 0x202020}, // Subtitle
        {76, true, 0x14304f},  // Head
        {80, false, 0x000000}, // Body
        {80, true, 0x000000},  // Strong
        {80, false, 0x808080}, // Faint
        {75, false, 0x505050}, // Margin
    }};
    return looks[static_cast<std::size_t>(style)];
}

/// Whether a style belongs to a table, whose type may be set larger or smaller than usual.
bool inTable(Style style) {
    return style != Style::Title && style != Style::Subtitle && style != Style::Margin;
}

// A head in a table of size 60 gets 76 * 60 / 80 = 57, while a title stays at 130 whatever size
// its face carries.
int pixelsOf(const Face& face) {
    const int usual = lookOf(face.style).size;
    return inTable(face.style) ? usual * face.size / usualSize : usual;
}

QColor colourOf(Tint tint) {
    static constexpr std::array<QRgb, 5> colours{0xf4f6f8, 0xe6ebf1, 0xd6e0ec, 0xb4bfcc, 0x14304f};
    return colours[static_cast<std::size_t>(tint)];
}

QFont fontOf(const Face& face) {
    QFont font(face.narrow ? QStringList{"Liberation Sans Narrow", "Arial Narrow"}
                           : QStringList{"Liberation Sans", "Arial", "DejaVu Sans"});
    font.setPixelSize(pixelsOf(face));
    font.setBold(lookOf(face.style).bold);
    // Unhinted letters keep their proportions, so a line breaks alike on screen and on paper.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void paintText(const Text& text, QPainter& painter) {
    painter.setFont(fontOf(text.face));
    painter.setPen(QColor(lookOf(text.face.style).colour));
    const int height = lineHeight(text.face);
    // Centres the lines as a block in the box. When they are taller than the box this is negative,
    // and they run over its upper and lower edges.
    const int spare = text.box.height() - height * static_cast<int>(text.lines.size());
    QRect line(text.box.left(), text.box.top() + spare / 2, text.box.width(), height);
    for (const QString& words : text.lines) {
        painter.drawText(line, static_cast<int>(text.alignment | Qt::AlignVCenter) | Qt::TextDontClip, words);
        line.translate(0, height);
    }
}

} // namespace

int lineHeight(const Face& face) {
    return pixelsOf(face) * 6 / 5;
}

// Rounded up, so that a box of this width is not a fraction too narrow for the text.
int widthOf(const QString& text, const Face& face) {
    return static_cast<int>(std::ceil(QFontMetricsF(fontOf(face)).horizontalAdvance(text)));
}

QStringList wrap(const QString& text, const Face& face, int width) {
    const QFontMetricsF metrics(fontOf(face));
    QStringList lines;
    QString rest = text.simplified();
    // A single character is left whole, so the loop ends even when the width is too small for one.
    while (rest.size() > 1 && metrics.horizontalAdvance(rest) > width) {
        // Starting at one makes each pass take at least one character. The search below stops by
        // the end of the text, which is known to be too wide.
        qsizetype fitting = 1;
        while (metrics.horizontalAdvance(rest.left(fitting + 1)) <= width)
            ++fitting;
        // A blank just after the last fitting character counts too: in "net weight" with room for
        // three characters it is found at 3, and "net" stays whole.
        const qsizetype blank = rest.lastIndexOf(' ', fitting);
        const qsizetype end = blank > 0 ? blank : fitting;
        lines << rest.left(end);
        rest = rest.mid(end).trimmed();
    }
    // The remainder is added even when empty, so an empty text still makes one line.
    return lines << rest;
}

void paint(const Page& page, QPainter& painter, const QRectF& area) {
    // The smaller ratio keeps the whole page inside the area; any room left over lies to the right
    // or below.
    const double scale = std::min(area.width() / page.size.width(), area.height() / page.size.height());
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    // Fills are painted before texts, which would otherwise be covered.
    for (const Fill& fill : page.fills)
        painter.fillRect(QRectF(fill.box), colourOf(fill.tint));
    for (const Text& text : page.texts)
        paintText(text, painter);
    painter.restore();
}

} // namespace quorvane::output
