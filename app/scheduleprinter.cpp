#include "app/scheduleprinter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "app/uitext.h"
#include "app/windowtexts.h"
#include "app/workprogress.h"

namespace trz {

namespace {

// Bands in points, so that where pages break depends only on the page's size.
constexpr double kRoundBand = 20;
constexpr double kTourBand = 28;
constexpr double kRowBand = 18;
constexpr double kFootBand = 24;
constexpr double kEpsilon = 1e-6;

constexpr qreal kRoundPoints = 12;
constexpr qreal kTourPoints = 16;
constexpr qreal kGamePoints = 11;
constexpr qreal kFootPoints = 9;
constexpr qreal kPdfMarginMillimetres = 15;
// The most of a line a venue's column takes; a longer name is elided.
constexpr qreal kVenueShare = 0.25;
const QColor kRuleColor(160, 160, 160);
const QString kDateForm = QStringLiteral("dd.MM.yyyy");

QFont printFont(qreal points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The height left for headings and games above the foot; at least a heading and a game, so
// that a page always takes something.
double bodyHeight(QSizeF pageSize) {
    return std::max(pageSize.height() - kFootBand, kRoundBand + kTourBand + kRowBand);
}

}  // namespace

// --- Where the pages break -------------------------------------------------------------------

SchedulePrinter::Pages::Pages(const PrintSource& source, QSizeF pageSize) : pageSize_(pageSize) {
    const double body = bodyHeight(pageSize);
    perPage_ = std::max<std::int32_t>(1, std::int32_t((body - kTourBand + kEpsilon) / kRowBand));
    const bool roundHeadings = source.roundCount() > 1;
    std::int64_t page = 0;
    double y = 0;
    source.forEachTour([&](const PrintSource::Tour& printed) {
        const bool roundHeading = roundHeadings && printed.tour == 0;
        const double head = (roundHeading ? kRoundBand : 0) + kTourBand;
        const std::int32_t games = std::max(0, printed.games);
        // The games, and the line that names the resting team.
        const std::int32_t rows = games + (printed.rest >= 0 ? 1 : 0);
        const double whole = head + double(rows) * kRowBand;
        // A tour that does not fit the rest of the page starts on the next one, unless it would
        // not fit a page of its own either: then it starts here, split, provided its headings
        // and a row fit, so that no heading ends a page.
        if (y > 0 && y + whole > body + kEpsilon &&
            (whole <= body + kEpsilon || y + head + kRowBand > body + kEpsilon)) {
            ++page;
            y = 0;
        }
        Tour tour{page,          page,         y,           rows, 0, games, printed.rest,
                  printed.round, printed.tour, roundHeading};
        y += head;
        const auto fit = std::int32_t(std::max(0.0, (body - y + kEpsilon) / kRowBand));
        if (rows <= fit) {
            tour.onFirst = rows;
            y += double(rows) * kRowBand;
        } else {
            tour.onFirst = fit;
            const std::int64_t rest = rows - fit;
            const std::int64_t more = (rest + perPage_ - 1) / perPage_;
            page += more;
            y = kTourBand + double(rest - (more - 1) * perPage_) * kRowBand;
        }
        tour.lastPage = page;
        tours_.push_back(tour);
    });
    count_ = page + 1;
}

// --- Painting --------------------------------------------------------------------------------

// Paints on one device. Every team's name is elided and laid out once, and so is every game
// number: a page then costs a few glyph runs a row, not a text layout of each name.
class SchedulePrinter::Painter {
public:
    Painter(QPainter& painter, const PrintSource& source)
        : painter_(painter),
          source_(source),
          device_(*painter.device()),
          unit_(device_.logicalDpiY() / 72.0),
          width_(device_.width()),
          roundFont_(printFont(kRoundPoints, true)),
          tourFont_(printFont(kTourPoints, true)),
          gameFont_(printFont(kGamePoints, false)),
          footFont_(printFont(kFootPoints, false)),
          names_(std::size_t(std::max(0, source.teamCount()))) {
        const QFontMetricsF game(gameFont_, &device_);
        numberWidth_ = game.horizontalAdvance(QStringLiteral("00000."));
        gap_ = game.horizontalAdvance(QStringLiteral("MM"));
        qreal placeColumns = 0;
        if (source.dated()) {
            dateWidth_ = game.horizontalAdvance(QStringLiteral("00.00.0000 "));
            whenWidth_ = dateWidth_ + game.horizontalAdvance(QStringLiteral("00:00"));
            placeColumns += gap_ + whenWidth_;
            const std::int32_t venues = source.venueCount();
            for (std::int32_t venue = 0; venue < venues; ++venue) {
                venueWidth_ =
                    std::max(venueWidth_, game.horizontalAdvance(source.venueName(venue)));
            }
            venueWidth_ = std::min(venueWidth_, width_ * kVenueShare);
            venues_.resize(std::size_t(venues));
            times_.resize(std::size_t(std::max<std::int32_t>(0, source.slotCount())));
            if (venues > 0) placeColumns += gap_ + venueWidth_;
        }
        columnWidth_ = std::max<qreal>(1, (width_ - numberWidth_ - 2 * gap_ - placeColumns) / 2);
    }

    void paint(const Pages& pages, std::int64_t page) {
        const auto& tours = pages.tours_;
        auto tour = std::partition_point(
            tours.begin(), tours.end(), [page](const Pages::Tour& t) { return t.lastPage < page; });
        rules_.clear();
        dates_.clear();  // a page holds a few days; the next page its own
        for (; tour != tours.end() && tour->firstPage <= page; ++tour) {
            double y = 0;
            std::int32_t first = 0;
            std::int32_t count = 0;
            QString heading = PrintSource::tourHeading(tour->tour);
            QDate tourDate;
            if (source_.dated()) {
                tourDate = source_.tourDate(tour->round, tour->tour);
                heading += QStringLiteral(", ") + tourDate.toString(kDateForm);
            }
            if (page == tour->firstPage) {
                y = tour->top;
                if (tour->roundHeading) {
                    drawHeading(y, kRoundBand, roundFont_, PrintSource::roundHeading(tour->round));
                    y += kRoundBand;
                }
                count = tour->onFirst;
            } else {
                heading += text(texts::kContinued);
                first = tour->onFirst + std::int32_t(page - tour->firstPage - 1) * pages.perPage_;
                count = std::min(pages.perPage_, tour->rows - first);
            }
            drawHeading(y, kTourBand, tourFont_, heading);
            y += kTourBand;
            rules_.append(QLineF(0, y * unit_, width_, y * unit_));
            for (std::int32_t row = first; row < first + count; ++row, y += kRowBand) {
                if (row < tour->games) {
                    drawGame(y, row, source_.game(tour->round, tour->tour, row));
                    if (source_.dated()) {
                        drawPlace(y, tourDate, source_.place(tour->round, tour->tour, row));
                    }
                } else {
                    drawRest(y, tour->rest);
                }
                rules_.append(QLineF(0, (y + kRowBand) * unit_, width_, (y + kRowBand) * unit_));
            }
        }
        drawText();
        painter_.setPen(kRuleColor);
        painter_.drawLines(rules_);
        painter_.setPen(Qt::black);
        painter_.setFont(footFont_);
        const double height = device_.height();
        painter_.drawText(QRectF(0, height - kFootBand * unit_, width_, kFootBand * unit_),
                          Qt::AlignHCenter | Qt::AlignBottom,
                          text(texts::kPageOfPages).arg(page + 1).arg(pages.count()));
    }

private:
    struct Run {
        QList<QGlyphRun> glyphs;
        qreal width = 0;
        qreal height = 0;
    };

    Run layOut(const QString& text) const {
        QTextLayout layout(text, gameFont_, &device_);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        return {layout.glyphRuns(), line.naturalTextWidth(), line.height()};
    }

    const Run& name(std::int32_t team) {
        std::optional<Run>& run = names_[std::size_t(team)];
        if (!run) {
            const QFontMetricsF metrics(gameFont_, &device_);
            run = layOut(metrics.elidedText(source_.teamName(team), Qt::ElideRight, columnWidth_));
        }
        return *run;
    }

    const Run& number(std::int32_t game) {
        if (numbers_.size() <= std::size_t(game)) numbers_.resize(std::size_t(game) + 1);
        std::optional<Run>& run = numbers_[std::size_t(game)];
        if (!run) run = layOut(QString::number(game + 1) + u'.');
        return *run;
    }

    // Gathers a run's glyphs into the page's text, one block a font.
    void drawRun(const Run& run, qreal left, double top) {
        const QPointF at(left, top * unit_ + (kRowBand * unit_ - run.height) / 2);
        for (const QGlyphRun& glyphs : run.glyphs) {
            const QRawFont font = glyphs.rawFont();
            auto text = std::find_if(text_.begin(), text_.end(),
                                     [&font](const PageText& t) { return t.font == font; });
            if (text == text_.end()) text = text_.insert(text_.end(), PageText{font, {}, {}});
            text->glyphs.append(glyphs.glyphIndexes());
            for (const QPointF& position : glyphs.positions())
                text->positions.append(position + at);
        }
    }

    // The games' text goes out a font at a time: a printer or a PDF is given a page's text as a
    // few long runs instead of three short ones a game.
    void drawText() {
        painter_.setPen(Qt::black);
        for (PageText& text : text_) {
            QGlyphRun run;
            run.setRawFont(text.font);
            run.setGlyphIndexes(text.glyphs);
            run.setPositions(text.positions);
            painter_.drawGlyphRun(QPointF(0, 0), run);
            text.glyphs.clear();
            text.positions.clear();
        }
    }

    void drawGame(double top, std::int32_t game, PrintSource::Game sides) {
        const Run& numberRun = number(game);
        drawRun(numberRun, numberWidth_ - numberRun.width, top);
        const qreal firstLeft = numberWidth_ + gap_;
        drawRun(name(sides.first), firstLeft, top);
        drawRun(name(sides.second), firstLeft + columnWidth_ + gap_, top);
    }

    // The game's start time, with its day when that is not the tour's date, then its venue.
    void drawPlace(double top, QDate tourDate, const PrintSource::Place& place) {
        const qreal whenLeft = numberWidth_ + gap_ + 2 * (columnWidth_ + gap_);
        if (place.day == tourDate) {
            drawRun(timeRun(place.slot), whenLeft, top);
        } else {
            drawRun(dateRun(place.day), whenLeft, top);
            drawRun(timeRun(place.slot), whenLeft + dateWidth_, top);
        }
        if (!venues_.empty()) drawRun(venueRun(place.venue), whenLeft + whenWidth_ + gap_, top);
    }

    const Run& timeRun(std::int32_t slot) {
        std::optional<Run>& run = times_[std::size_t(slot)];
        if (!run) run = layOut(source_.startTime(slot));
        return *run;
    }

    const Run& venueRun(std::int32_t venue) {
        std::optional<Run>& run = venues_[std::size_t(venue)];
        if (!run) {
            const QFontMetricsF metrics(gameFont_, &device_);
            run = layOut(metrics.elidedText(source_.venueName(venue), Qt::ElideRight, venueWidth_));
        }
        return *run;
    }

    const Run& dateRun(QDate day) {
        auto known = dates_.find(day);
        if (known == dates_.end()) {
            known = dates_.emplace(day, layOut(day.toString(kDateForm))).first;
        }
        return known->second;
    }

    void drawRest(double top, std::int32_t team) {
        drawRun(layOut(PrintSource::restLine(source_.teamName(team))), numberWidth_ + gap_, top);
    }

    void drawHeading(double top, double band, const QFont& font, const QString& text) {
        painter_.setPen(Qt::black);
        painter_.setFont(font);
        painter_.drawText(QRectF(0, top * unit_, width_, band * unit_),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
    }

    QPainter& painter_;
    const PrintSource& source_;
    const QPaintDevice& device_;
    double unit_;  // device pixels a point
    qreal width_;
    QFont roundFont_, tourFont_, gameFont_, footFont_;
    qreal numberWidth_ = 0, gap_ = 0, columnWidth_ = 0;
    qreal dateWidth_ = 0, whenWidth_ = 0, venueWidth_ = 0;
    std::vector<std::optional<Run>> names_;
    std::vector<std::optional<Run>> numbers_;
    std::vector<std::optional<Run>> times_;
    std::vector<std::optional<Run>> venues_;
    std::map<QDate, Run> dates_;
    QList<QLineF> rules_;
    struct PageText {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    std::vector<PageText> text_;
};

QSizeF SchedulePrinter::pageSizeOf(const QPaintDevice& device) {
    return {device.width() * 72.0 / device.logicalDpiX(),
            device.height() * 72.0 / device.logicalDpiY()};
}

void SchedulePrinter::paintPage(QPainter& painter, const Pages& pages, std::int64_t page) const {
    Painter(painter, source_).paint(pages, page);
}

PrintOutcome SchedulePrinter::render(QPagedPaintDevice& device, WorkProgress& progress) const {
    QPainter painter(&device);
    if (!painter.isActive()) return PrintOutcome::Failed;
    const Pages pages(source_, pageSizeOf(device));
    Painter pagePainter(painter, source_);
    for (std::int64_t page = 0; page < pages.count(); ++page) {
        if (page > 0) device.newPage();
        pagePainter.paint(pages, page);
        if (!progress.advance(page + 1, pages.count())) {
            // A printer drops the job; other devices keep what was painted.
            if (auto* printer = dynamic_cast<QPrinter*>(&device)) printer->abort();
            return PrintOutcome::NotPrinted;
        }
    }
    return PrintOutcome::Printed;
}

bool SchedulePrinter::writePdf(QIODevice& output, WorkProgress& progress) const {
    QPdfWriter writer(&output);
    writer.setTitle(text(texts::kScheduleDocument));
    writer.setCreator(QStringLiteral("TRZ"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kPdfMarginMillimetres, kPdfMarginMillimetres,
                                               kPdfMarginMillimetres, kPdfMarginMillimetres),
                                     QPageLayout::Millimeter));
    return render(writer, progress) == PrintOutcome::Printed;
}

}  // namespace trz
