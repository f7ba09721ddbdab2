#include "app/scheduleprinter.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace trz {

namespace {

constexpr qreal kRoundPoints = 12;
constexpr qreal kTourPoints = 18;
constexpr qreal kGamePoints = 11;
constexpr qreal kFootPoints = 9;
constexpr qreal kPdfMarginMillimetres = 15;
const QColor kRuleColor(160, 160, 160);

QFont printFont(qreal points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

// Fonts and the heights of the page's bands, measured on the device.
struct SchedulePrinter::Layout {
    explicit Layout(QPaintDevice& device)
        : roundFont(printFont(kRoundPoints, true)),
          tourFont(printFont(kTourPoints, true)),
          gameFont(printFont(kGamePoints, false)),
          footFont(printFont(kFootPoints, false)),
          width(device.width()),
          height(device.height()) {
        const QFontMetricsF round(roundFont, &device), tour(tourFont, &device),
            game(gameFont, &device), foot(footFont, &device);
        roundHeight = round.height() * 1.4;
        tourHeight = tour.height() * 1.6;
        rowHeight = game.height() * 1.5;
        footHeight = foot.height() * 2;
        numberWidth = game.horizontalAdvance(QStringLiteral("0000."));
        gap = game.horizontalAdvance(QStringLiteral("MM"));
        columnWidth = std::max<qreal>(1, (width - numberWidth - 2 * gap) / 2);
    }
    // How many game rows a page holds below its headings; at least one.
    int rowsPerPage(bool withRound) const {
        const qreal free = height - (withRound ? roundHeight : 0) - tourHeight - footHeight;
        return std::max(1, int(free / rowHeight));
    }

    QFont roundFont, tourFont, gameFont, footFont;
    qreal width, height;
    qreal roundHeight = 0, tourHeight = 0, rowHeight = 0, footHeight = 0;
    qreal numberWidth = 0, gap = 0, columnWidth = 0;
};

int SchedulePrinter::render(QPagedPaintDevice& device) const {
    QPainter painter(&device);
    if (!painter.isActive()) return 0;
    const Layout layout(device);
    auto pagesOf = [&](const PrintedTour& tour) {
        const std::size_t rows = std::size_t(layout.rowsPerPage(!tour.roundHeading.isEmpty()));
        return std::max<std::size_t>(1, (tour.games.size() + rows - 1) / rows);
    };
    std::size_t total = 0;
    for (const PrintedTour& tour : tours_) total += pagesOf(tour);
    int page = 0;
    for (const PrintedTour& tour : tours_) {
        const std::size_t rows = std::size_t(layout.rowsPerPage(!tour.roundHeading.isEmpty()));
        for (std::size_t first = 0, n = pagesOf(tour); n > 0; --n, first += rows) {
            if (page > 0) device.newPage();
            ++page;
            paintPage(painter, layout, tour, first, std::min(rows, tour.games.size() - first), page,
                      int(total));
        }
    }
    return page;
}

void SchedulePrinter::paintPage(QPainter& painter, const Layout& layout, const PrintedTour& tour,
                                std::size_t firstGame, std::size_t gameCount, int page,
                                int pageCount) const {
    qreal y = 0;
    if (!tour.roundHeading.isEmpty()) {
        painter.setFont(layout.roundFont);
        painter.drawText(QRectF(0, y, layout.width, layout.roundHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, tour.roundHeading);
        y += layout.roundHeight;
    }
    painter.setFont(layout.tourFont);
    const QString heading =
        firstGame == 0 ? tour.tourHeading : tour.tourHeading + QStringLiteral(" (продолжение)");
    painter.drawText(QRectF(0, y, layout.width, layout.tourHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, heading);
    y += layout.tourHeight;
    painter.setPen(kRuleColor);
    painter.drawLine(QPointF(0, y), QPointF(layout.width, y));

    painter.setFont(layout.gameFont);
    const QFontMetricsF metrics(layout.gameFont, painter.device());
    const qreal firstLeft = layout.numberWidth + layout.gap;
    const qreal secondLeft = firstLeft + layout.columnWidth + layout.gap;
    for (std::size_t i = 0; i < gameCount; ++i) {
        const auto& [first, second] = tour.games[firstGame + i];
        const QRectF row(0, y, layout.width, layout.rowHeight);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y, layout.numberWidth, layout.rowHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(qulonglong(firstGame + i + 1)) + u'.');
        painter.drawText(QRectF(firstLeft, y, layout.columnWidth, layout.rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(first, Qt::ElideRight, layout.columnWidth));
        painter.drawText(QRectF(secondLeft, y, layout.columnWidth, layout.rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(second, Qt::ElideRight, layout.columnWidth));
        y += layout.rowHeight;
        painter.setPen(kRuleColor);
        painter.drawLine(row.bottomLeft(), row.bottomRight());
    }

    painter.setPen(Qt::black);
    painter.setFont(layout.footFont);
    painter.drawText(QRectF(0, layout.height - layout.footHeight, layout.width, layout.footHeight),
                     Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("Страница %1 из %2").arg(page).arg(pageCount));
}

QByteArray SchedulePrinter::pdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Расписание"));
        writer.setCreator(QStringLiteral("TRZ"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres,
                                                   kPdfMarginMillimetres, kPdfMarginMillimetres),
                                         QPageLayout::Millimeter));
        render(writer);
    }
    return bytes;
}

}  // namespace trz
