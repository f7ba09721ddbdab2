#include "app/standingsmodel.h"

#include "schedule/standingswriters.h"
#include "widgets/ansi.h"

namespace trz {

void StandingsModel::setTable(const Season* season, std::vector<Standing> table) {
    beginResetModel();
    season_ = season;
    table_ = std::move(table);
    endResetModel();
}

int StandingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(table_.size());
}

int StandingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kStandingsTitles.size());
}

QVariant StandingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !season_) return {};
    if (role == Qt::TextAlignmentRole) {
        return int(index.column() == 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    }
    if (role != Qt::DisplayRole) return {};
    const Standing& s = table_[std::size_t(index.row())];
    switch (index.column()) {
        case 0:
            return QString::fromStdString(placeText(s));
        case 1:
            return ansi::fromAnsi(season_->teams[s.team]);
        case 2:
            return qlonglong(s.played);
        case 3:
            return qlonglong(s.won);
        case 4:
            return qlonglong(s.drawn);
        case 5:
            return qlonglong(s.lost);
        case 6:
            return qlonglong(s.scored);
        case 7:
            return qlonglong(s.conceded);
        case 8:
            return qlonglong(s.difference());
        case 9:
            return QString::fromStdString(pointsText(s.pointsTenths));
    }
    return {};
}

QVariant StandingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    if (section < 0 || std::size_t(section) >= kStandingsTitles.size()) return {};
    return ansi::fromAnsi(kStandingsTitles[std::size_t(section)]);
}

}  // namespace trz
