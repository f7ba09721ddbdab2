#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "schedule/htmlpage.h"
#include "schedule/tournumber.h"
#include "widgets/ansi.h"

class QPagedPaintDevice;
class QPainter;

namespace trz {

// One tour as printed: its round's heading (empty with one round), its own heading and its
// games, first side and second side.
struct PrintedTour {
    QString roundHeading;
    QString tourHeading;
    std::vector<std::pair<QString, QString>> games;
};

// The tours of a tour source (see writeListing) as printed: with two rounds the second round
// follows with the sides swapped, its tours numbered from 1 again.
template <class TourSource>
std::vector<PrintedTour> printedTours(const TourSource& tours, bool twoRounds) {
    std::vector<PrintedTour> printed;
    const std::int32_t rounds = twoRounds ? 2 : 1;
    printed.reserve(std::size_t(rounds) * std::size_t(tours.tourCount()));
    for (std::int32_t round = 0; round < rounds; ++round) {
        const QString roundHeading =
            !twoRounds ? QString()
                       : ansi::fromAnsi(round == 0 ? html::kFirstRound : html::kSecondRound);
        for (std::int32_t t = 0; t < tours.tourCount(); ++t) {
            PrintedTour tour{roundHeading,
                             ansi::fromAnsi(html::kTour) + ansi::fromAnsi(TourNumber(t + 1).view()),
                             {}};
            const std::int32_t count = tours.matchCount(t);
            tour.games.reserve(std::size_t(count));
            for (std::int32_t m = 0; m < count; ++m) {
                QString first = ansi::fromAnsi(tours.firstTeam(t, m));
                QString second = ansi::fromAnsi(tours.secondTeam(t, m));
                if (round == 1) std::swap(first, second);
                tour.games.emplace_back(std::move(first), std::move(second));
            }
            printed.push_back(std::move(tour));
        }
    }
    return printed;
}

// The printed schedule's layout: a tour a page, with the round's and the tour's headings on
// top, the games below as numbered rows of two columns (first side, second side), and
// "Страница N из M" at the foot. A tour whose games do not fit goes on over further pages,
// headed "Тур N (продолжение)". Sizes are in points, so a printer and a PDF writer get the same
// pages.
class SchedulePrinter {
public:
    explicit SchedulePrinter(std::vector<PrintedTour> tours) : tours_(std::move(tours)) {}

    // Paints every page on device (a QPrinter or a QPdfWriter), starting on its current page.
    // Returns the number of pages.
    int render(QPagedPaintDevice& device) const;
    // The schedule as a PDF document on A4 pages.
    QByteArray pdf() const;

private:
    struct Layout;
    void paintPage(QPainter& painter, const Layout& layout, const PrintedTour& tour,
                   std::size_t firstGame, std::size_t gameCount, int page, int pageCount) const;

    std::vector<PrintedTour> tours_;
};

}  // namespace trz
