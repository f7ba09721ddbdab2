#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "schedule/generatedschedule.h"
#include "schedule/results.h"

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

    // Shows season (kept by the model) with its places from schedule, or from season.places
    // when schedule is null.
    void setSeason(Season season, std::shared_ptr<const GeneratedSchedule> schedule);
    const Season& season() const { return season_; }
    const GeneratedSchedule* schedule() const { return schedule_.get(); }
    const std::shared_ptr<const GeneratedSchedule>& scheduleShared() const { return schedule_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A score: digits (at most results::kMaxScore) or an empty text. Anything else is refused.
    bool setData(const QModelIndex& index, const QVariant& value,
                 int role = Qt::EditRole) override;

signals:
    // A score was entered or cleared.
    void scoreChanged();

private:
    Season season_;
    std::shared_ptr<const GeneratedSchedule> schedule_;
};

}  // namespace trz
