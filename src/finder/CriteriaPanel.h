// The group "查询条件" of the finder window: file types, sequins, file name, the four bound
// pairs, the two date ranges, keywords and comments, and the search and stop buttons. It turns
// its boxes into a FinderCriteria.
#pragma once

#include "finder/search/FinderCriteria.h"

#include <QGroupBox>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

namespace hoop {

class BoundPair;

class CriteriaPanel : public QGroupBox
{
    Q_OBJECT
public:
    explicit CriteriaPanel(QWidget* parent = nullptr);

    // The criteria the boxes describe. Only the boxes of checked criteria are read; false with
    // a message for the user when one of them does not hold a number.
    bool readCriteria(FinderCriteria& out, QString& error) const;

    QPushButton* searchButton() const { return search_; }
    QPushButton* stopButton() const { return stop_; }

    // The boxes, for tests and for the window's tab order.
    QCheckBox* embCheck() const { return emb_; }
    QCheckBox* dstCheck() const { return dst_; }
    // "其他格式": every other stitch format read.
    QCheckBox* othersCheck() const { return others_; }
    QCheckBox* sequinCheck() const { return sequin_; }
    QCheckBox* nameCheck() const { return nameCheck_; }
    QLineEdit* nameEdit() const { return nameEdit_; }
    QCheckBox* stitchCheck() const { return boundChecks_[0]; }
    QCheckBox* colorCheck() const { return boundChecks_[1]; }
    QCheckBox* widthCheck() const { return boundChecks_[2]; }
    QCheckBox* heightCheck() const { return boundChecks_[3]; }
    BoundPair* stitchBounds() const { return bounds_[0]; }
    BoundPair* colorBounds() const { return bounds_[1]; }
    BoundPair* widthBounds() const { return bounds_[2]; }
    BoundPair* heightBounds() const { return bounds_[3]; }
    QCheckBox* createdCheck() const { return createdCheck_; }
    QCheckBox* modifiedCheck() const { return modifiedCheck_; }
    QDateEdit* createdFrom() const { return createdDates_[0]; }
    QDateEdit* createdTo() const { return createdDates_[1]; }
    QDateEdit* modifiedFrom() const { return modifiedDates_[0]; }
    QDateEdit* modifiedTo() const { return modifiedDates_[1]; }
    QCheckBox* keywordCheck() const { return keywordCheck_; }
    QLineEdit* keywordEdit() const { return keywordEdit_; }
    QCheckBox* commentCheck() const { return commentCheck_; }
    QLineEdit* commentEdit() const { return commentEdit_; }

private:
    QCheckBox* emb_;
    QCheckBox* dst_;
    QCheckBox* others_;
    QCheckBox* sequin_;
    QCheckBox* nameCheck_;
    QLineEdit* nameEdit_;
    QCheckBox* boundChecks_[4];
    BoundPair* bounds_[4];
    QCheckBox* createdCheck_;
    QCheckBox* modifiedCheck_;
    QDateEdit* createdDates_[2];
    QDateEdit* modifiedDates_[2];
    QCheckBox* keywordCheck_;
    QLineEdit* keywordEdit_;
    QCheckBox* commentCheck_;
    QLineEdit* commentEdit_;
    QPushButton* search_;
    QPushButton* stop_;
};

} // namespace hoop
