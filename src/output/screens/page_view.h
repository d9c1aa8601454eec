#pragma once

#include "forms/control.h"
#include "output/page.h"

#include <QAbstractScrollArea>

namespace quorvane::output {

/// One page on a grey ground. The arrows scroll it.
class PageView : public QAbstractScrollArea, public forms::Control {
public:
    struct Options {};

    /// Zooms that follow the size of the view; any other is a percentage of the paper's size.
    static constexpr int wholePage = -1;
    static constexpr int pageWidth = 0;

    PageView(forms::Screen& owner, const Options& options);

    /// The page must outlive the view.
    void showPage(const Page& page);
    void setZoom(int zoom);
    /// How large the page shows now.
    [[nodiscard]] int percentage() const;

protected:
    [[nodiscard]] bool wants(const forms::Key& key) const override {
        return key.is(Qt::Key_Up) || key.is(Qt::Key_Down);
    }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QSize sheetSize() const;
    void arrange();

    const Page* page_ = nullptr;
    int zoom_ = pageWidth;
};

} // namespace quorvane::output
