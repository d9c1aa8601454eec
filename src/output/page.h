#pragma once

#include <QRect>
#include <QStringList>

#include <vector>

class QPainter;

namespace quorvane::output {

// Lengths on a page are in tenths of a point, whatever the page is later drawn on.

enum class Style { Title, Subtitle, Head, Body, Strong, Faint, Margin };

/// Text in a box, already broken into lines.
struct Text {
    QRect box;
    QStringList lines;
    Style style = Style::Body;
    Qt::Alignment alignment = Qt::AlignLeft;
};

enum class Tint { Stripe, Band, Head, Hairline, Rule };

/// A tinted rectangle; a thin one is a line.
struct Fill {
    QRect box;
    Tint tint;
};

struct Page {
    QSize size;
    std::vector<Fill> fills;
    std::vector<Text> texts;
};

/// An upright sheet of A4.
constexpr QSize uprightSheet{5953, 8419};

int lineHeight(Style style);
int widthOf(const QString& text, Style style);

/// Breaks a text at its blanks into lines no wider than `width`; a word that is wider is broken itself.
QStringList wrap(const QString& text, Style style, int width);

/// Draws the page as large as fits into `area`.
void paint(const Page& page, QPainter& painter, const QRectF& area);

} // namespace quorvane::output
