#pragma once

#include <QDate>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "schedule/calendarplan.h"
#include "schedule/generatedschedule.h"
#include "schedule/scheduletexts.h"
#include "widgets/ansi.h"

namespace trz {

// What the printer reads of a schedule: its tours in order, then any game on demand as places
// of teams, and the teams' names, so that a name is converted and laid out once however many
// games it plays.
class PrintSource {
public:
    struct Tour {
        int round;           // from 0
        std::int32_t tour;   // in its round, from 0
        std::int32_t games;  // the games it lists
        std::int32_t rest;   // the resting team's place; -1 when every team plays
    };
    struct Game {
        std::int32_t first;  // team places, as printed: first side, second side
        std::int32_t second;
    };
    // When and where a game is played, on a schedule with a calendar.
    struct Place {
        QDate day;
        std::int32_t slot = 0;   // into the start times (startTime)
        std::int32_t venue = 0;  // into the venues (venueName), when there are any
    };

    virtual ~PrintSource() = default;

    virtual int roundCount() const = 0;
    // Calls visit for every tour of every round, in the printed order.
    virtual void forEachTour(const std::function<void(const Tour&)>& visit) const = 0;
    virtual Game game(int round, std::int32_t tour, std::int32_t game) const = 0;
    virtual std::int32_t teamCount() const = 0;
    virtual QString teamName(std::int32_t team) const = 0;

    // Whether the schedule has a calendar: the rest is asked only then.
    virtual bool dated() const { return false; }
    virtual QDate tourDate(int /*round*/, std::int32_t /*tour*/) const { return {}; }
    virtual Place place(int /*round*/, std::int32_t /*tour*/, std::int32_t /*game*/) const {
        return {};
    }
    virtual std::int32_t slotCount() const { return 0; }
    // "18:00"
    virtual QString startTime(std::int32_t /*slot*/) const { return {}; }
    virtual std::int32_t venueCount() const { return 0; }
    virtual QString venueName(std::int32_t /*venue*/) const { return {}; }

    // The schedule's own titles: "Круг 2", "Тур 3" (round and tour from 0), "Отдыхает: NAME".
    static QString roundHeading(int round) {
        std::string text;
        appendRoundTitle(text, round + 1);
        return ansi::fromAnsi(text);
    }
    static QString tourHeading(std::int32_t tour) {
        std::string text;
        appendTourTitle(text, tour + 1);
        return ansi::fromAnsi(text);
    }
    static QString restLine(const QString& name) { return ansi::fromAnsi(texts::kRests) + name; }
};

// A generated schedule as printed: its tours as its walk gives them, each game with its sides
// as listed (swapped in even rounds), and with a calendar plan the day, time and venue the plan
// gives each game. The schedule, and the plan and its options when given, must outlive the source.
class SchedulePrintSource final : public PrintSource {
public:
    explicit SchedulePrintSource(const GeneratedSchedule& schedule) : schedule_(schedule) {}
    // plan was made from options for this schedule, without a problem.
    SchedulePrintSource(const GeneratedSchedule& schedule, const CalendarPlan& plan,
                        const ExportOptions& options)
        : schedule_(schedule), plan_(plan.dated() ? &plan : nullptr), options_(&options) {}

    int roundCount() const override { return schedule_.rounds(); }
    void forEachTour(const std::function<void(const Tour&)>& visit) const override {
        struct Tours : ScheduleVisitor {
            const std::function<void(const Tour&)>& visit;
            explicit Tours(const std::function<void(const Tour&)>& v) : visit(v) {}
            void tour(const TourStep& step) {
                visit(Tour{step.round - 1, step.tour - 1, step.games, step.restPlace});
            }
        } tours(visit);
        schedule_.walk(tours);
    }
    Game game(int round, std::int32_t tour, std::int32_t game) const override {
        const GameStep step = schedule_.game(round + 1, tour, game);
        return {step.firstPlace, step.secondPlace};
    }
    std::int32_t teamCount() const override { return schedule_.drawnCount(); }
    QString teamName(std::int32_t team) const override {
        return ansi::fromAnsi(schedule_.drawn(team));
    }

    bool dated() const override { return plan_ != nullptr; }
    QDate tourDate(int round, std::int32_t tour) const override {
        return toQDate(plan_->tourDate(round * schedule_.tourCount() + tour));
    }
    Place place(int round, std::int32_t tour, std::int32_t game) const override {
        const std::int32_t k = round * schedule_.tourCount() + tour;
        if (k != tourIndex_) {
            // Games are asked for tour by tour: its days are worked out once.
            planned_ = plan_->tour(k, tourCenter(schedule_.tours(), tour));
            tourIndex_ = k;
        }
        const CalendarPlan::Game where = planned_.game(game);
        return {toQDate(where.day), where.slot, where.venue};
    }
    std::int32_t slotCount() const override { return std::int32_t(options_->startTimes.size()); }
    QString startTime(std::int32_t slot) const override {
        std::string text;
        appendClockTime(text, options_->startTimes[std::size_t(slot)]);
        return QString::fromLatin1(text);
    }
    std::int32_t venueCount() const override { return std::int32_t(options_->venues.size()); }
    QString venueName(std::int32_t venue) const override {
        return ansi::fromAnsi(options_->venues[std::size_t(venue)]);
    }

private:
    static QDate toQDate(std::chrono::local_days day) {
        const std::chrono::year_month_day date(day);
        return QDate(int(date.year()), int(unsigned(date.month())), int(unsigned(date.day())));
    }

    const GeneratedSchedule& schedule_;
    const CalendarPlan* plan_ = nullptr;
    const ExportOptions* options_ = nullptr;
    mutable std::int32_t tourIndex_ = -1;
    mutable CalendarPlan::Tour planned_;
};

}  // namespace trz
