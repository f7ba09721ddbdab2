#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <optional>

#include "schedule/generatedschedule.h"
#include "schedule/results.h"
#include "schedule/schedulescores.h"
#include "schedule/seasongames.h"

namespace trz {

// The games of a season as a table: round, tour, the two sides, and the two scores, which are
// edited in place (digits, or nothing for a game not played). The season is the window's; the
// schedule, when the season is a schedule's, gives each game's round and tour.
class ResultsGamesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { RoundColumn, TourColumn, FirstColumn, SecondColumn, FirstScore, SecondScore };
    static constexpr int kColumns = 6;

    explicit ResultsGamesModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Shows the games of schedule, none played. Only their scores are stored (ScheduleScores):
    // a schedule of millions of games is not held twice.
    void setSchedule(std::shared_ptr<const GeneratedSchedule> schedule);
    // Shows season, a results file's own (kept by the model), with its places.
    void setSeason(Season season);
    // Takes the scores of a results file, read with its places, into the schedule's games (see
    // takeResults); on a refusal nothing changes.
    std::optional<ResultsError> takeResults(const Season& file);

    // The teams (the schedule's drawn order, or the file's), and a file's own games and places.
    const Season& season() const { return season_; }
    // The games shown, whichever way they are kept.
    const SeasonGames& games() const;
    const GeneratedSchedule* schedule() const;
    std::shared_ptr<const GeneratedSchedule> scheduleShared() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A score: digits (at most results::kMaxScore) or an empty text. Anything else is refused.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // A score was entered or cleared.
    void scoreChanged();

private:
    Season season_;
    SeasonGameList ownGames_{season_.games};
    std::optional<ScheduleScores> scheduleGames_;
};

}  // namespace trz
