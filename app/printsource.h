#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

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

    virtual ~PrintSource() = default;

    virtual int roundCount() const = 0;
    // Calls visit for every tour of every round, in the printed order.
    virtual void forEachTour(const std::function<void(const Tour&)>& visit) const = 0;
    virtual Game game(int round, std::int32_t tour, std::int32_t game) const = 0;
    virtual std::int32_t teamCount() const = 0;
    virtual QString teamName(std::int32_t team) const = 0;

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
// as listed (swapped in even rounds). The schedule must outlive the source.
class SchedulePrintSource final : public PrintSource {
public:
    explicit SchedulePrintSource(const GeneratedSchedule& schedule) : schedule_(schedule) {}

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

private:
    const GeneratedSchedule& schedule_;
};

}  // namespace trz
