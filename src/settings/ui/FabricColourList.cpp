/*
 * Builds a two-column table from fabricColourRows(): a swatch cell painted by its own delegate,
 * and a thread cell in which the selection shows. A change of the current cell becomes rowChosen,
 * so mouse and keyboard take the same path. showRow moves the current cell with signals blocked,
 * so a caller can put its own state into the list without hearing it back.
 */
#include "settings/ui/FabricColourList.h"

#include "qt/StoredColor.h"
#include "settings/FabricColours.h"
#include "settings/ui/ColourSwatch.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace hoop {

namespace {

constexpr int kKeyColumn = 0;
constexpr int kKeyWidth = 51;
constexpr int kThreadWidth = 63;
constexpr int kRowHeight = 20;
// The two columns take 51 + 63 = 114 of these pixels, which leaves 23 for the scroll bar and the
// frame.
constexpr int kListWidth = 137;

// Fills the key cell with the row's colour, selected or not, so the swatch always shows; the
// selection shows in the thread-number cell.
class SwatchDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        if (index.column() != kKeyColumn) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The item's key text is not drawn here; the user reads it from the tooltip.
        painter->fillRect(option.rect, index.data(Qt::BackgroundRole).value<QBrush>());
    }
};

} // namespace

FabricColourList::FabricColourList(QWidget* parent)
    : QTableWidget(parent)
{
    const auto rows = fabricColourRows();
    setColumnCount(2);
    setRowCount(static_cast<int>(rows.size()));
    setHorizontalHeaderLabels({tr("Colors"), tr("Fabrics")});
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColumnWidth(0, kKeyWidth);
    setColumnWidth(1, kThreadWidth);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view does not take ownership of a delegate, so the parent given here is what deletes it.
    setItemDelegateForColumn(kKeyColumn, new SwatchDelegate(this));
    setWordWrap(false);

    for (int r = 0; r < rowCount(); ++r) {
        const FabricColourRow& row = rows[static_cast<std::size_t>(r)];
        auto* key = new QTableWidgetItem(QString::fromLatin1(row.key));
        key->setBackground(toQColor(fabricColour(row)));
        key->setToolTip(QString::fromLatin1(row.key));
        setItem(r, 0, key);
        setItem(r, 1, new QTableWidgetItem(QString::fromLatin1(row.thread)));
    }
    // The designed width, or what the two columns and a scroll bar need in this style.
    setFixedWidth(std::max(kListWidth,
        kKeyWidth + kThreadWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth()));

    // The signal's first argument is the new row, -1 when the current cell is cleared. It also
    // fires when only the column changes, so rowChosen can repeat the same row.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0) {
            emit rowChosen(row);
        }
    });
}

void FabricColourList::showRow(int row)
{
    const QSignalBlocker quiet(this);
    if (row < 0 || row >= rowCount()) {
        // Clearing the selection alone would leave the old cell current, and a click on that cell
        // would then be no change and emit nothing.
        clearSelection();
        setCurrentCell(-1, -1);
        return;
    }
    setCurrentCell(row, 1);
    scrollToItem(item(row, 1));
}

} // namespace hoop
