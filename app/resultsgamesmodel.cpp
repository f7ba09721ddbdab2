#include "app/resultsgamesmodel.h"

#include <algorithm>

#include "app/resultstexts.h"
#include "app/uitext.h"
#include "schedule/seasonschedule.h"
#include "widgets/ansi.h"

namespace trz {

void ResultsGamesModel::setSchedule(std::shared_ptr<const GeneratedSchedule> schedule) {
    beginResetModel();
    season_ = {};
    scheduleGames_.reset();  // before the new scores are made: never two sets at once
    // The drawn order without the bye, as seasonOfSchedule has it.
    const std::int32_t teams = schedule->drawnCount() - (schedule->tours().hasBye() ? 1 : 0);
    for (std::int32_t p = 0; p < teams; ++p) season_.teams.emplace_back(schedule->drawn(p));
    scheduleGames_.emplace(std::move(schedule));
    endResetModel();
}

void ResultsGamesModel::setSeason(Season season) {
    beginResetModel();
    scheduleGames_.reset();
    season_ = std::move(season);
    endResetModel();
}

std::optional<ResultsError> ResultsGamesModel::takeResults(const Season& file) {
    if (!scheduleGames_) return std::nullopt;
    if (auto refused = trz::takeResults(file, *scheduleGames_)) return refused;
    if (rowCount() > 0) {
        emit dataChanged(index(0, FirstScore), index(rowCount() - 1, SecondScore),
                         {Qt::DisplayRole, Qt::EditRole});
    }
    return std::nullopt;
}

const SeasonGames& ResultsGamesModel::games() const {
    if (scheduleGames_) return *scheduleGames_;
    return ownGames_;
}

const GeneratedSchedule* ResultsGamesModel::schedule() const {
    return scheduleGames_ ? &scheduleGames_->schedule() : nullptr;
}

std::shared_ptr<const GeneratedSchedule> ResultsGamesModel::scheduleShared() const {
    return scheduleGames_ ? scheduleGames_->scheduleShared() : nullptr;
}

int ResultsGamesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(games().size());
}

int ResultsGamesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant ResultsGamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole && index.column() != FirstColumn &&
        index.column() != SecondColumn) {
        return int(Qt::AlignCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const auto row = std::size_t(index.row());
    const SeasonGame game = games().at(row);
    switch (index.column()) {
        case RoundColumn:
        case TourColumn: {
            const GamePlace place =
                scheduleGames_ ? scheduleGamePlace(*schedule(), row) : season_.places[row];
            return index.column() == RoundColumn ? place.round : place.tour;
        }
        case FirstColumn:
            return ansi::fromAnsi(season_.teams[game.first]);
        case SecondColumn:
            return ansi::fromAnsi(season_.teams[game.second]);
        case FirstScore:
            return game.firstScore < 0 ? QString() : QString::number(game.firstScore);
        case SecondScore:
            return game.secondScore < 0 ? QString() : QString::number(game.secondScore);
    }
    return {};
}

QVariant ResultsGamesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    static const QString titles[kColumns] = {
        text(resultstexts::kRoundColumn),      text(resultstexts::kTourColumn),
        text(resultstexts::kFirstColumn),      text(resultstexts::kSecondColumn),
        text(resultstexts::kFirstScoreColumn), text(resultstexts::kSecondScoreColumn)};
    return section >= 0 && section < kColumns ? titles[section] : QVariant();
}

Qt::ItemFlags ResultsGamesModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.column() == FirstScore || index.column() == SecondScore) flags |= Qt::ItemIsEditable;
    return flags;
}

bool ResultsGamesModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const QString text = value.toString().trimmed();
    int score = -1;
    if (!text.isEmpty()) {
        bool ok = false;
        score = text.toInt(&ok);
        const bool digits =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!ok || !digits || score > results::kMaxScore) return false;
    }
    const auto row = std::size_t(index.row());
    SeasonGame game = games().at(row);
    std::int32_t& target = index.column() == FirstScore ? game.firstScore : game.secondScore;
    if (target == score) return true;
    target = score;
    if (scheduleGames_) {
        scheduleGames_->setScores(row, game.firstScore, game.secondScore);
    } else {
        season_.games[row] = game;
    }
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit scoreChanged();
    return true;
}

}  // namespace trz
