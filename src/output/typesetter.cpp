#include "output/typesetter.h"

#include "output/piece.h"

#include <algorithm>
#include <functional>

namespace quorvane::output {
namespace {

constexpr int margin = 400;
constexpr int closingRule = 8;

// A table's type is set no larger than the screens' own text, 13 pixels at 96 to the inch, and no smaller than 6 pt.
constexpr int largestSize = 97;
constexpr int smallestSize = 60;

/// The sheet of a report, and the type of its table.
struct Setting {
    QSize sheet;
    TableType type;
};

int widthOn(QSize sheet) {
    return sheet.width() - 2 * margin;
}

/// The lines of the body from `first` up to `end`, which share a page.
struct Run {
    std::size_t first = 0;
    std::size_t end = 0;
};

/// Puts a piece on the page at `top`, and returns where the next one starts.
int place(Page& page, Piece piece, int top) {
    for (const Fill& fill : piece.fills)
        page.fills.push_back({fill.box.translated(margin, top), fill.tint});
    for (Text& text : piece.texts) {
        text.box.translate(margin, top);
        page.texts.push_back(std::move(text));
    }
    return top + piece.height;
}

class Typesetter {
public:
    Typesetter(const Report& report, const Body& body, Setting setting)
        : report_(report), body_(body), setting_(setting), width_(widthOn(setting_.sheet)),
          strips_(planColumns(body_, width_, setting_.type)), heading_(headingPiece(report, width_)),
          lineHeights_(body_.lines.size()) {
        // A line is as high on each of the pages that it crosses.
        for (const Strip& strip : strips_) {
            headsHeight_ = std::max(headsHeight_, headsPiece(body_, strip, setting_.type).height);
            for (std::size_t i = 0; i < lineHeights_.size(); ++i)
                lineHeights_[i] =
                    std::max(lineHeights_[i], linePiece(body_, body_.lines[i], strip, setting_.type).height);
        }
    }

    std::size_t pageCount() const { return runs().size() * strips_.size(); }

    std::vector<Page> pages() const {
        const std::vector<Run> all = runs();
        std::vector<Page> pages;
        for (const Run& run : all) {
            for (std::size_t strip = 0; strip < strips_.size(); ++strip) {
                QString number = QString("Página %1 de %2").arg(pages.size() + 1).arg(all.size() * strips_.size());
                if (strips_.size() > 1)
                    number.prepend(QString("Columnas: parte %1 de %2  ·  ").arg(strip + 1).arg(strips_.size()));
                pages.push_back(page(run, strips_[strip], number));
            }
        }
        return pages;
    }

private:
    std::vector<Run> runs() const {
        const int foot = footPiece(report_.layout, {}, width_).height;
        const int room = setting_.sheet.height() - 2 * margin - heading_.height - headsHeight_ - foot;
        std::vector<Run> runs(1);
        int used = 0;
        for (std::size_t i = 0; i < lineHeights_.size(); ++i) {
            // A section's band never ends a page.
            const int follower = body_.lines[i].kind == Body::Kind::Section ? lineHeights_[i + 1] : 0;
            if (used > 0 && used + lineHeights_[i] + follower > room) {
                runs.push_back({i, i});
                used = reminderPiece(i, strips_.front()).height;
            }
            used += lineHeights_[i];
            ++runs.back().end;
        }
        return runs;
    }

    /// Names the section again on a page that begins in the middle of it; otherwise nothing.
    Piece reminderPiece(std::size_t first, const Strip& strip) const {
        for (std::size_t i = first; i > 0 && body_.lines[first].kind == Body::Kind::Detail; --i) {
            if (const Body::Line& above = body_.lines[i - 1]; above.kind == Body::Kind::Section)
                return linePiece(body_, {above.kind, above.caption + " (continuación)", Row(above.cells.size())}, strip,
                                 setting_.type);
        }
        return {};
    }

    Page page(const Run& run, const Strip& strip, const QString& number) const {
        Page page{.size = setting_.sheet};
        int top = place(page, heading_, margin);
        top = place(page, headsPiece(body_, strip, setting_.type, headsHeight_), top);
        top = place(page, reminderPiece(run.first, strip), top);
        for (std::size_t i = run.first; i < run.end; ++i)
            top = place(page, linePiece(body_, body_.lines[i], strip, setting_.type, lineHeights_[i], i % 2 == 0), top);
        if (body_.lines.empty())
            top = place(page, emptyPiece(width_), top);
        page.fills.push_back({{margin, top, width_, closingRule}, Tint::Rule});

        const Piece foot = footPiece(report_.layout, number, width_);
        place(page, foot, setting_.sheet.height() - margin - foot.height);
        return page;
    }

    const Report& report_;
    const Body& body_;
    Setting setting_;
    int width_;
    std::vector<Strip> strips_;
    Piece heading_;
    int headsHeight_ = 0;
    std::vector<int> lineHeights_;
};

/// The largest size from `least` up to `most` for which `holds` is true, where it is true of the sizes up to some
/// size and false of those above.
int largestWhere(int least, int most, const std::function<bool(int)>& holds) {
    int holding = least;
    for (int failing = most + 1; failing - holding > 1;) {
        const int size = (holding + failing) / 2;
        (holds(size) ? holding : failing) = size;
    }
    return holding;
}

/// A table stands upright when it fits there at the usual size, and landscape otherwise. Where even that is too
/// narrow, it turns compact and starts from the smallest size, so that each row reads across one sheet, and at last
/// its words wrap shorter; one too wide even so continues on further sheets as a table of the usual size.
///
/// The type grows as far as the width allows, up to the size of the screens' own text, but never so far that it takes
/// more sheets than it would at the size that it starts from.
Setting settingOf(const Report& report, const Body& body) {
    Setting setting{uprightSheet};
    const auto fits = [&](int size) {
        return widthNeeded(body, {size, setting.type.compact}) <= widthOn(setting.sheet);
    };
    if (!fits(usualSize))
        setting.sheet = uprightSheet.transposed();
    setting.type.compact = !fits(usualSize);
    const int least = setting.type.compact ? smallestSize : usualSize;
    if (!fits(least)) {
        const TableType squeezed{smallestSize, true};
        return {setting.sheet, squeezedWidthNeeded(body, squeezed) <= widthOn(setting.sheet) ? squeezed : TableType{}};
    }

    const int most = largestWhere(least, largestSize, fits);
    const auto pagesAt = [&](int size) {
        return Typesetter(report, body, {setting.sheet, {size, setting.type.compact}}).pageCount();
    };
    const std::size_t fewest = pagesAt(least);
    setting.type.size = largestWhere(least, most, [&](int size) { return pagesAt(size) <= fewest; });
    return setting;
}

} // namespace

std::vector<Page> typeset(const Report& report) {
    const Body body = bodyOf(report.layout, report.table);
    return Typesetter(report, body, settingOf(report, body)).pages();
}

} // namespace quorvane::output
