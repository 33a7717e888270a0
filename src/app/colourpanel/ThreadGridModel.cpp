#include "app/colourpanel/ThreadGridModel.h"

#include "app/colourpanel/ThreadGrid.h"

namespace hoop {

ThreadGridModel::ThreadGridModel(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent)
    , headings_(std::move(headings))
{ }

void ThreadGridModel::setRows(std::vector<ThreadRow> rows)
{
    for (ThreadRow& row : rows) {
        row.color &= 0xFFFFFF;
    }
    const int before = rowCount();
    const int after = static_cast<int>(rows.size());
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        rows_.resize(rows.size());
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        rows_.resize(rows.size());
        endInsertRows();
    }
    rows_ = std::move(rows);
    if (after > 0) {
        emit dataChanged(index(0, 0), index(after - 1, 1));
    }
}

void ThreadGridModel::setThreadAt(int row, const ThreadRow& thread)
{
    if (!inRange(row)) {
        return;
    }
    rows_[static_cast<std::size_t>(row)] = {thread.color & 0xFFFFFF, thread.name};
    emit dataChanged(index(row, 0), index(row, 1));
}

void ThreadGridModel::setColorAt(int row, std::uint32_t color)
{
    if (!inRange(row)) {
        return;
    }
    rows_[static_cast<std::size_t>(row)].color = color & 0xFFFFFF;
    emit dataChanged(index(row, 0), index(row, 0));
}

int ThreadGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ThreadGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant ThreadGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !inRange(index.row())) {
        return {};
    }
    const ThreadRow& thread = rows_[static_cast<std::size_t>(index.row())];
    if (index.column() == 0) {
        const std::uint32_t color = thread.color;
        if (role == SwatchDelegate::kColorRole) {
            return color;
        }
        if (role == Qt::ToolTipRole) {
            // The decimal colour, as the grids have always written it; shown as a hint.
            return ThreadGrid::tr("%1 (red %2, green %3, blue %4)")
                .arg(color)
                .arg(color & 0xFF)
                .arg((color >> 8) & 0xFF)
                .arg((color >> 16) & 0xFF);
        }
        return {};
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        return QString::fromStdString(thread.name);
    }
    return {};
}

bool ThreadGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !inRange(index.row()) || index.column() != 1 || role != Qt::EditRole) {
        return false;
    }
    const QString name = value.toString();
    std::string& stored = rows_[static_cast<std::size_t>(index.row())].name;
    if (QString::fromStdString(stored) == name) {
        return true;
    }
    stored = name.toStdString();
    emit dataChanged(index, index);
    emit nameEdited(index.row(), name);
    return true;
}

QVariant ThreadGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
        && section < headings_.size()) {
        return headings_[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ThreadGridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return index.column() == 1 ? flags | Qt::ItemIsEditable : flags;
}

} // namespace hoop
