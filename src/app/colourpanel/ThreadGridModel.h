// The rows of a ThreadGrid: a list of threads, shown as column 0 a swatch
// (SwatchDelegate::kColorRole, the colour as a tool tip) and column 1 the name, which the user
// may edit. Cells are read from the list where the view asks for them, so memory and time follow
// the rows on screen rather than one object per cell.
#pragma once

#include "app/colour/ThreadRows.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace hoop {

class ThreadGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    ThreadGridModel(QStringList headings, QObject* parent);

    // Replaces the rows. Rows kept keep their place (and the view its selection in them); rows
    // beyond the new count go, new ones are added at the end.
    void setRows(std::vector<ThreadRow> rows);
    const std::vector<ThreadRow>& rows() const { return rows_; }
    // Out-of-range rows are ignored. Colours keep their low 24 bits.
    void setThreadAt(int row, const ThreadRow& thread);
    void setColorAt(int row, std::uint32_t color);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The user changed the name of row `row` through the view (not setRows or setThreadAt).
    void nameEdited(int row, const QString& name);

private:
    bool inRange(int row) const { return row >= 0 && row < rowCount(); }

    std::vector<ThreadRow> rows_;
    QStringList headings_;
};

} // namespace hoop
