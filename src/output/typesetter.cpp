#include "output/typesetter.h"

#include "output/piece.h"

#include <algorithm>

namespace quorvane::output {
namespace {

constexpr int margin = 400;
constexpr int closingRule = 8;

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
    explicit Typesetter(const Report& report)
        : report_(report), body_(bodyOf(report.layout, report.table)),
          sheet_(widthNeeded(body_) <= uprightSheet.width() - 2 * margin ? uprightSheet : uprightSheet.transposed()),
          width_(sheet_.width() - 2 * margin), strips_(planColumns(body_, width_)),
          heading_(headingPiece(report, width_)), lineHeights_(body_.lines.size()) {
        // A line is as high on each of the pages that it crosses.
        for (const Strip& strip : strips_) {
            headsHeight_ = std::max(headsHeight_, headsPiece(body_, strip).height);
            for (std::size_t i = 0; i < lineHeights_.size(); ++i)
                lineHeights_[i] = std::max(lineHeights_[i], linePiece(body_, body_.lines[i], strip).height);
        }
    }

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
        const int room = sheet_.height() - 2 * margin - heading_.height - headsHeight_ - foot;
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
                return linePiece(body_, {above.kind, above.caption + " (continuación)", Row(above.cells.size())},
                                 strip);
        }
        return {};
    }

    Page page(const Run& run, const Strip& strip, const QString& number) const {
        Page page{.size = sheet_};
        int top = place(page, heading_, margin);
        top = place(page, headsPiece(body_, strip, headsHeight_), top);
        top = place(page, reminderPiece(run.first, strip), top);
        for (std::size_t i = run.first; i < run.end; ++i)
            top = place(page, linePiece(body_, body_.lines[i], strip, lineHeights_[i], i % 2 == 0), top);
        if (body_.lines.empty())
            top = place(page, emptyPiece(width_), top);
        page.fills.push_back({{margin, top, width_, closingRule}, Tint::Rule});

        const Piece foot = footPiece(report_.layout, number, width_);
        place(page, foot, sheet_.height() - margin - foot.height);
        return page;
    }

    const Report& report_;
    Body body_;
    QSize sheet_;
    int width_;
    std::vector<Strip> strips_;
    Piece heading_;
    int headsHeight_ = 0;
    std::vector<int> lineHeights_;
};

} // namespace

std::vector<Page> typeset(const Report& report) {
    return Typesetter(report).pages();
}

} // namespace quorvane::output
