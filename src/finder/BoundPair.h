// A minimum and a maximum box of the criteria group: the boxes take only the keys of their kind
// (digits, and '.' for width and height) and, when either is left, a maximum smaller than the
// minimum takes the minimum's text (finder/search/BoundText.h).
#pragma once

#include <QObject>

class QLineEdit;

namespace hoop {

class BoundPair : public QObject
{
    Q_OBJECT
public:
    // Sets up both boxes (they stay owned by their parent widget).
    BoundPair(QLineEdit* min, QLineEdit* max, bool decimal, QObject* parent = nullptr);

    QLineEdit* minEdit() const { return min_; }
    QLineEdit* maxEdit() const { return max_; }
    bool decimal() const { return decimal_; }

    // Applies the leave rule now.
    void applyLeaveRule();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* min_;
    QLineEdit* max_;
    bool decimal_;
};

} // namespace hoop
