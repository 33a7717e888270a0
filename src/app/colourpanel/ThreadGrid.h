// A grid of threads as the colour panel shows them: one row per thread, column 0 a swatch of
// its colour with the row number on it, column 1 its name or code. Names are typed in place
// (typing or F2; double clicks are left to the panel); a colour comes from the panel only.
// Used for the palette ("线色") and the colour sequence ("换色"). The rows live in its
// ThreadGridModel; the view draws only the rows on screen.
#pragma once

#include "app/colour/ThreadRows.h"

#include <QStyledItemDelegate>
#include <QTableView>

#include <cstdint>
#include <vector>

namespace hoop {

// Paints a swatch cell: the colour stored in the item (SwatchDelegate::kColorRole, red in the
// low byte), and, when numbered, " N " in the complement colour at 3, 2 pixels from its top left.
class SwatchDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kColorRole = Qt::UserRole + 1;

    SwatchDelegate(bool numbered, QObject* parent)
        : QStyledItemDelegate(parent)
        , numbered_(numbered)
    { }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

private:
    bool numbered_;
};

class ThreadGridModel;

class ThreadGrid : public QTableView
{
    Q_OBJECT
public:
    ThreadGrid(const QString& nameHeader, QWidget* parent = nullptr);

    void setRows(const std::vector<ThreadRow>& rows);
    ThreadRow threadAt(int row) const;
    void setThreadAt(int row, const ThreadRow& thread);
    void setColorAt(int row, std::uint32_t color);
    std::vector<std::uint32_t> colors() const;
    // The selected row (0-based), or -1.
    int selectedRow() const;
    void selectRow(int row);

signals:
    // The user typed a new name into row `row`.
    void nameEdited(int row, const QString& name);

protected:
    // Editing a swatch cell edits the name beside it.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    ThreadGridModel* rows_;
};

} // namespace hoop
