#include "app/colourpanel/ThreadGrid.h"

#include "app/colourpanel/ThreadGridModel.h"
#include "qt/StoredColor.h"

#include <QHeaderView>
#include <QPainter>

namespace hoop {

void SwatchDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant stored = index.data(kColorRole);
    if (!stored.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const std::uint32_t color = stored.toUInt();
    painter->save();
    painter->fillRect(option.rect, toQColor(color));
    if (numbered_) {
        painter->setPen(toQColor(color ^ 0xFFFFFF));
        painter->setFont(option.font);
        const QRect text = option.rect.adjusted(3, 2, 0, 0);
        painter->drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
            QStringLiteral(" %1 ").arg(index.row() + 1));
    }
    if (option.state & QStyle::State_Selected) {
        // The colour stays visible; the selection is a frame around it.
        painter->setPen(QPen(option.palette.highlight(), 2));
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

ThreadGrid::ThreadGrid(const QString& nameHeader, QWidget* parent)
    : QTableView(parent)
    , rows_(new ThreadGridModel({tr("No."), nameHeader}, this))
{
    setModel(rows_);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    setColumnWidth(0, fontMetrics().horizontalAdvance(QStringLiteral(" 888 ")) + 6);
    setItemDelegateForColumn(0, new SwatchDelegate(true, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    connect(rows_, &ThreadGridModel::nameEdited, this, &ThreadGrid::nameEdited);
}

void ThreadGrid::setRows(const std::vector<ThreadRow>& rows)
{
    rows_->setRows(rows);
}

ThreadRow ThreadGrid::threadAt(int row) const
{
    const std::vector<ThreadRow>& rows = rows_->rows();
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) {
        return {};
    }
    return rows[static_cast<std::size_t>(row)];
}

void ThreadGrid::setThreadAt(int row, const ThreadRow& thread)
{
    rows_->setThreadAt(row, thread);
}

void ThreadGrid::setColorAt(int row, std::uint32_t color)
{
    rows_->setColorAt(row, color);
}

std::vector<std::uint32_t> ThreadGrid::colors() const
{
    std::vector<std::uint32_t> out;
    out.reserve(rows_->rows().size());
    for (const ThreadRow& row : rows_->rows()) {
        out.push_back(row.color);
    }
    return out;
}

int ThreadGrid::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ThreadGrid::selectRow(int row)
{
    if (row < 0 || row >= rows_->rowCount()) {
        return;
    }
    const QModelIndex name = rows_->index(row, 1);
    setCurrentIndex(name);
    scrollTo(name);
}

bool ThreadGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (index.isValid() && index.column() == 0) {
        return QTableView::edit(index.siblingAtColumn(1), trigger, event);
    }
    return QTableView::edit(index, trigger, event);
}

} // namespace hoop
