#pragma once

#include <QSizeF>
#include <cstdint>
#include <vector>

#include "app/printsource.h"

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPaintDevice;

namespace trz {

class WorkProgress;

// How painting the pages onto a device ended.
enum class PrintOutcome { Printed, NotPrinted, Failed };

// The printed schedule. The tours flow down the page: the round's heading (with more than one
// round), the tour's heading, then its games as numbered rows of two columns (first side,
// second side) and, when the count of teams is odd, "Отдыхает: NAME" under them; "Страница N
// из M" at the foot. On a schedule with a calendar the tour's heading carries its date ("Тур 3,
// 06.03.2027") and each game, in two more columns, its start time (after its day, when that is
// not the tour's) and its venue. A tour that does not fit the rest of a page starts on
// the next one; only a tour longer than a whole page is split, going on under "Тур N
// (продолжение)", and a heading never ends a page.
//
// Pages are laid out by arithmetic over the tours (a few numbers a tour), never by walking the
// games, and painted one at a time: any page can be painted on its own, so a printer, a PDF and
// a preview get the same pages at any size in bounded memory. Sizes are in points (1/72 inch).
class SchedulePrinter {
public:
    // The source must outlive the printer.
    explicit SchedulePrinter(const PrintSource& source) : source_(source) {}

    const PrintSource& source() const { return source_; }

    // Where the pages break for a printable area of pageSize points.
    class Pages {
    public:
        Pages(const PrintSource& source, QSizeF pageSize);

        std::int64_t count() const { return count_; }
        QSizeF pageSize() const { return pageSize_; }

    private:
        friend class SchedulePrinter;
        // One tour of one round: where its heading stands and how its games fall on pages.
        struct Tour {
            std::int64_t firstPage;
            std::int64_t lastPage;
            double top;            // of its first heading on firstPage
            std::int32_t rows;     // its games, and the resting team's line when it has one
            std::int32_t onFirst;  // of them on the first page
            std::int32_t games;
            std::int32_t rest;  // the resting team's place, or -1
            int round;
            std::int32_t tour;
            bool roundHeading;
        };
        QSizeF pageSize_;
        std::int64_t count_ = 1;
        std::int32_t perPage_ = 1;  // games on a page that goes on with a tour
        std::vector<Tour> tours_;
    };

    // Paints page (from 0) onto the painter's device, whose printable area is pages' page size
    // at the device's resolution.
    void paintPage(QPainter& painter, const Pages& pages, std::int64_t page) const;
    // Paints every page onto device, a page at a time, from its current page; the progress
    // counts pages. NotPrinted when cancelled, the device keeping the pages painted so far (a
    // printer drops the job); Failed when the device cannot be painted on (a printer that does
    // not answer, an output file that cannot be opened).
    PrintOutcome render(QPagedPaintDevice& device, WorkProgress& progress) const;
    // The schedule as a PDF document on A4 pages, written into output as the pages are made.
    // False when cancelled or when output fails.
    bool writePdf(QIODevice& output, WorkProgress& progress) const;
    // The printable area of a device in points.
    static QSizeF pageSizeOf(const QPaintDevice& device);

private:
    class Painter;

    const PrintSource& source_;
};

}  // namespace trz
