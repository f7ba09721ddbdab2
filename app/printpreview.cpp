/*
 * Runs the print preview dialog. The constructor splits the schedule into Pages once, from its
 * source and the printer's page size. PageView paints the current page into a cached QImage,
 * redrawn only when the page or the fitted size changes. Keys, the wheel and the page box all go
 * through setCurrentPage, which clamps the index and keeps the box in step. "Печать…" runs the
 * print dialog, then the print callback, then closes the preview.
 */
#include "app/printpreview.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/uitext.h"
#include "app/windowtexts.h"

namespace trz {

namespace {

constexpr int kPageMargin = 12;  // pixels around the page
// The grey fill around the page.
const QColor kDeskColor(128, 128, 128);

}  // namespace

// Shows one page fitted into the widget, painted afresh for each page and size.
class PrintPreview::PageView : public QWidget {
public:
    PageView(const SchedulePrinter& schedule, const SchedulePrinter::Pages& pages, QWidget* parent)
        : QWidget(parent), schedule_(schedule), pages_(pages) {
        setObjectName(QStringLiteral("PreviewPage"));
        setMinimumSize(300, 400);
    }
    void setPage(std::int64_t page) {
        page_ = page;
        // Clearing the picture makes the next paint redraw it; otherwise the size check alone
        // would keep showing the old page.
        picture_ = QImage();
        update();
    }
    // The picture of the page shown, as last painted; null before the first paint.
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kDeskColor);
        const QSizeF points = pages_.pageSize();
        // With an empty page size only the grey fill is painted.
        if (points.isEmpty()) return;
        // fit is the widget's pixels per point, taking the tighter of width and height after the
        // margins.
        const double fit = std::min((width() - 2 * kPageMargin) / points.width(),
                                    (height() - 2 * kPageMargin) / points.height());
        // The page's picture at a whole number of dots per inch, so that its fonts, sized in
        // points, come out at the scale the picture is drawn.
        const int dpi = std::max(8, int(std::floor(fit * 72)));
        // Example: a 600×800 widget and a 595×842-point page give fit 0.9216, dpi 66 and a 545×771
        // picture. A very small widget never goes below 8 dpi.
        const QSize size(int(points.width() * dpi / 72), int(points.height() * dpi / 72));
        // A picture of the right size is reused as it is, so resizes that keep the same dpi and
        // other repaints do not redraw the page.
        if (picture_.size() != size) {
            picture_ = QImage(size, QImage::Format_RGB32);
            // 66 dpi gives 66 / 0.0254 ≈ 2598 dots per metre.
            const int dotsPerMetre = int(std::lround(dpi / 0.0254));
            picture_.setDotsPerMeterX(dotsPerMetre);
            picture_.setDotsPerMeterY(dotsPerMetre);
            picture_.fill(Qt::white);
            QPainter page(&picture_);
            page.setRenderHint(QPainter::Antialiasing);
            page.setRenderHint(QPainter::TextAntialiasing);
            schedule_.paintPage(page, pages_, page_);
        }
        // The picture is centred in the widget.
        const QPoint at((width() - size.width()) / 2, (height() - size.height()) / 2);
        painter.drawImage(at, picture_);
        painter.setPen(Qt::black);
        painter.drawRect(QRect(at, size).adjusted(-1, -1, 0, 0));
    }

private:
    const SchedulePrinter& schedule_;
    const SchedulePrinter::Pages& pages_;
    std::int64_t page_ = 0;
    QImage picture_;
};

PrintPreview::PrintPreview(const SchedulePrinter& schedule, QPrinter& printer,
                           std::function<void()> print, QWidget* parent)
    : QDialog(parent),
      schedule_(schedule),
      printer_(printer),
      print_(std::move(print)),
      pages_(schedule.source(), SchedulePrinter::pageSizeOf(printer)) {
    setWindowTitle(text(texts::kPreviewTitle));
    setObjectName(QStringLiteral("PrintPreview"));

    auto* printButton = new QPushButton(text(texts::kPrint), this);
    printButton->setObjectName(QStringLiteral("PrintButton"));
    pageBox_ = new QSpinBox(this);
    pageBox_->setObjectName(QStringLiteral("PageBox"));
    // The spin box holds an int while the page count is 64-bit, so the range is capped at INT_MAX.
    pageBox_->setRange(1, int(std::min<std::int64_t>(pages_.count(), INT_MAX)));
    // Without keyboard tracking the value changes only on Enter or focus loss, so typing "12" does
    // not jump to page 1 first.
    pageBox_->setKeyboardTracking(false);
    auto* ofPages = new QLabel(text(texts::kPreviewOfPages).arg(pages_.count()), this);
    auto* closeButton = new QPushButton(text(texts::kPreviewClose), this);

    auto* bar = new QHBoxLayout;
    bar->addWidget(printButton);
    bar->addStretch();
    bar->addWidget(new QLabel(text(texts::kPreviewPage), this));
    bar->addWidget(pageBox_);
    bar->addWidget(ofPages);
    bar->addStretch();
    bar->addWidget(closeButton);

    view_ = new PageView(schedule_, pages_, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(view_, 1);
    resize(600, 740);  // fits a screen of 768 lines

    connect(printButton, &QPushButton::clicked, this, &PrintPreview::printPages);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The box counts pages from 1, while page indexes start at 0.
    connect(pageBox_, &QSpinBox::valueChanged, this,
            [this](int value) { setCurrentPage(value - 1); });
}

void PrintPreview::setCurrentPage(std::int64_t page) {
    // Clamping lets Page Up on the first page, or End, stay in range without checks at the
    // callers.
    page = std::clamp<std::int64_t>(page, 0, pages_.count() - 1);
    if (page == page_) return;
    page_ = page;
    view_->setPage(page);
    // Blocking the box's signals stops setValue from emitting valueChanged, which would call back
    // into this method.
    const QSignalBlocker blocker(pageBox_);
    pageBox_->setValue(int(std::min<std::int64_t>(page + 1, INT_MAX)));
}

void PrintPreview::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageDown:
            setCurrentPage(page_ + 1);
            return;
        case Qt::Key_PageUp:
            setCurrentPage(page_ - 1);
            return;
        case Qt::Key_Home:
            setCurrentPage(0);
            return;
        case Qt::Key_End:
            setCurrentPage(pages_.count() - 1);
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void PrintPreview::wheelEvent(QWheelEvent* event) {
    // One wheel notch is 120 units. Scrolling down (a negative y) moves forward, and a partial
    // touchpad delta under 120 is dropped.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) setCurrentPage(page_ - steps);
    event->accept();
}

void PrintPreview::printPages() {
    QPrintDialog dialog(&printer_, this);
    // Cancelling the print dialog leaves the preview open; an accepted print closes it.
    if (dialog.exec() != QDialog::Accepted) return;
    print_();
    accept();
}

}  // namespace trz
