// The rows the chart list shows, read from the chart box's chart where the view asks for them:
// a swatch (SwatchDelegate::kColorRole), the thread's code and its name, one column for each
// heading given. Memory
// and time follow the rows on screen, not the chart's length. Made by ChartBox, which owns
// the chart and the order shown and calls reset() whenever either changes.
#pragma once

#include "app/colour/ThreadChart.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace hoop {

class ChartListModel : public QAbstractTableModel
{
public:
    // `chart` and `shown` (indices into it) must outlive the model.
    ChartListModel(const std::vector<ThreadEntry>& chart, const std::vector<std::size_t>& shown,
        QStringList headings, QObject* parent);

    // Call after `chart` or `shown` changed: the view forgets its rows and asks again.
    void reset();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const std::vector<ThreadEntry>& chart_;
    const std::vector<std::size_t>& shown_;
    QStringList headings_;
};

} // namespace hoop
