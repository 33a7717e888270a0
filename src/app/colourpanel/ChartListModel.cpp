#include "app/colourpanel/ChartListModel.h"

#include "app/colourpanel/ThreadGrid.h"

namespace hoop {

ChartListModel::ChartListModel(const std::vector<ThreadEntry>& chart,
    const std::vector<std::size_t>& shown, QStringList headings, QObject* parent)
    : QAbstractTableModel(parent)
    , chart_(chart)
    , shown_(shown)
    , headings_(std::move(headings))
{ }

void ChartListModel::reset()
{
    beginResetModel();
    endResetModel();
}

int ChartListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

int ChartListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant ChartListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || static_cast<std::size_t>(index.row()) >= shown_.size()
        || shown_[static_cast<std::size_t>(index.row())] >= chart_.size()) {
        return {};
    }
    const ThreadEntry& entry = chart_[shown_[static_cast<std::size_t>(index.row())]];
    if (index.column() == 0) {
        return role == SwatchDelegate::kColorRole ? QVariant(entry.color) : QVariant();
    }
    if (index.column() == 1) {
        return role == Qt::DisplayRole ? QString::fromStdString(entry.code) : QVariant();
    }
    // The name; its tool tip shows it whole where a narrow panel cuts it.
    if (role == Qt::DisplayRole || (role == Qt::ToolTipRole && !entry.name.empty())) {
        return QString::fromStdString(entry.name);
    }
    return {};
}

QVariant ChartListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < headings_.size()) {
        return headings_[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ChartListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace hoop
