// The fabric chooser's colour list: the 85 rows of FabricColours.h under the titles "Colors"
// and "Fabrics", each row's first cell filled with its colour and the second holding its
// thread number. Whole rows are selected; nothing is editable.
#pragma once

#include <QTableWidget>

#include <cstdint>

namespace hoop {

class FabricColourList : public QTableWidget
{
    Q_OBJECT
public:
    explicit FabricColourList(QWidget* parent = nullptr);

    // Selects data row `row` (0 for the first) without emitting rowChosen; -1 selects none.
    void showRow(int row);

signals:
    // The user selected data row `row` (0 for the first).
    void rowChosen(int row);
};

} // namespace hoop
