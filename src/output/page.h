#pragma once

#include <QRect>
#include <QStringList>

#include <vector>

class QPainter;

namespace quorvane::output {

// Lengths on a page are in tenths of a point, whatever the page is later drawn on.

enum class Style { Title, Subtitle, Head, Body, Strong, Faint, Margin };

/// The size of a table's type when nothing asks for another.
constexpr int usualSize = 80;

/// How a text is set. The heading and the foot of a page keep sizes of their own; a table's heads and cells follow
/// the size of its type.
struct Face {
    Style style = Style::Body;
    /// Of the table's lines; its heads are a little smaller.
    int size = usualSize;
    /// Figures stand in a narrow face, so that many columns of them fit across a page.
    bool narrow = false;

    // Not explicit: a style alone is that style at the usual size.
    Face(Style style = Style::Body, int size = usualSize, bool narrow = false)
        : style(style), size(size), narrow(narrow) {}
};

/// Text in a box, already broken into lines.
struct Text {
    QRect box;
    QStringList lines;
    Face face;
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

int lineHeight(const Face& face);
int widthOf(const QString& text, const Face& face);

/// Breaks a text at its blanks into lines no wider than `width`; a word that is wider is broken itself.
QStringList wrap(const QString& text, const Face& face, int width);

/// Draws the page as large as fits into `area`.
void paint(const Page& page, QPainter& painter, const QRectF& area);

} // namespace quorvane::output
