/*
 * Builds the search form and turns its state into a FinderCriteria. The constructor creates the
 * widgets in a grid and pairs the number boxes through BoundPair, which restricts typing and
 * adjusts the maximum on leaving. readCriteria() later reads the widgets, parsing the number boxes
 * through readBound(), and stops at the first bad one with a message for the user. Both sides rely
 * on one index order for the bounds: stitches, colours, width, height.
 */
#include "finder/CriteriaPanel.h"

#include "finder/BoundPair.h"
#include "finder/search/BoundText.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace hoop {

namespace {

QDateEdit* makeDatePicker(QWidget* parent)
{
    // Every picker starts at the same fixed day, shown in the long date format of the default
    // locale.
    auto* picker = new QDateEdit(QDate(2012, 9, 16), parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    return picker;
}

// Passes on only the calendar day as displayed, so no time zone conversion happens here.
UtcDay dayOf(const QDate& date)
{
    return utcDayOf(date.year(), date.month(), date.day());
}

// Reads one bound box; `criterion` and `which` name it in the error ("针数", "上限").
bool readBound(const QLineEdit* edit, bool decimal, const QString& criterion, const QString& which,
    double& value, QString& error)
{
    const QString text = edit->text();
    const auto v = parseBound(text.toStdString(), decimal);
    // An empty box gets its own message, ahead of the general one for text that does not parse. In
    // both cases `value` is left untouched.
    if (text.isEmpty()) {
        error = CriteriaPanel::tr("%1：%2是空的，请输入数值。").arg(criterion, which);
        return false;
    }
    if (!v) {
        // The three-argument arg() replaces all places in one pass, so a percent sign in the typed
        // text is not taken for a placeholder.
        error = CriteriaPanel::tr("%1：%2“%3”不是有效的数值。").arg(criterion, which, text);
        return false;
    }
    value = *v;
    return true;
}

} // namespace

CriteriaPanel::CriteriaPanel(QWidget* parent)
    : QGroupBox(tr("查询条件"), parent)
{
    auto* grid = new QGridLayout(this);
    emb_ = new QCheckBox(tr("EMB文件"), this);
    dst_ = new QCheckBox(tr("DST文件"), this);
    others_ = new QCheckBox(tr("其他格式"), this);
    others_->setToolTip(tr("PES、JEF、EXP、VP3 等其他绣花格式"));
    sequin_ = new QCheckBox(tr("是否有亮片"), this);
    // All three file kinds start ticked, while the sequin box and the criteria below start
    // unticked.
    emb_->setChecked(true);
    dst_->setChecked(true);
    others_->setChecked(true);
    grid->addWidget(emb_, 0, 0);
    grid->addWidget(dst_, 0, 1);
    grid->addWidget(others_, 0, 2);
    grid->addWidget(sequin_, 0, 3);

    nameCheck_ = new QCheckBox(tr("文件名："), this);
    nameEdit_ = new QLineEdit(this);
    grid->addWidget(nameCheck_, 1, 0);
    grid->addWidget(nameEdit_, 1, 1, 1, 4);

    const QString boundNames[4]
        = {tr("针数：界于"), tr("颜色：界于"), tr("宽    ：界于"), tr("高    ：界于")};
    // `row` runs on through the rest of the layout: bounds take rows 2 to 5, dates 6 and 7,
    // keyword 8, comment 9 and the note 10.
    int row = 2;
    for (int i = 0; i < 4; ++i, ++row) {
        boundChecks_[i] = new QCheckBox(boundNames[i], this);
        auto* min = new QLineEdit(this);
        auto* max = new QLineEdit(this);
        // Indexes 2 and 3, width and height, accept a decimal point; stitches and colours take
        // digits only. readCriteria() asks the pair for this flag again when parsing.
        bounds_[i] = new BoundPair(min, max, i >= 2, this);
        grid->addWidget(boundChecks_[i], row, 0);
        grid->addWidget(min, row, 1);
        grid->addWidget(new QLabel(tr("至"), this), row, 2, Qt::AlignCenter);
        grid->addWidget(max, row, 3);
        grid->addWidget(new QLabel(tr("之间"), this), row, 4);
    }
    createdCheck_ = new QCheckBox(tr("创建日期：界于"), this);
    modifiedCheck_ = new QCheckBox(tr("修改日期：界于"), this);
    QCheckBox* dateChecks[2] = {createdCheck_, modifiedCheck_};
    // Points at the member arrays, so the loop fills createdDates_ and modifiedDates_ directly;
    // index 0 is the start and 1 the end of the range.
    QDateEdit** pickers[2] = {createdDates_, modifiedDates_};
    for (int i = 0; i < 2; ++i, ++row) {
        pickers[i][0] = makeDatePicker(this);
        pickers[i][1] = makeDatePicker(this);
        grid->addWidget(dateChecks[i], row, 0);
        grid->addWidget(pickers[i][0], row, 1);
        grid->addWidget(new QLabel(tr("至"), this), row, 2, Qt::AlignCenter);
        grid->addWidget(pickers[i][1], row, 3);
        grid->addWidget(new QLabel(tr("之间"), this), row, 4);
    }
    keywordCheck_ = new QCheckBox(tr("关键字："), this);
    keywordEdit_ = new QLineEdit(this);
    commentCheck_ = new QCheckBox(tr("备注："), this);
    commentEdit_ = new QLineEdit(this);
    grid->addWidget(keywordCheck_, row, 0);
    grid->addWidget(keywordEdit_, row++, 1, 1, 4);
    grid->addWidget(commentCheck_, row, 0);
    grid->addWidget(commentEdit_, row++, 1, 1, 4);
    grid->addWidget(new QLabel(tr("注：关键字和备注只限emb格式"), this), row, 1, 1, 4);

    search_ = new QPushButton(tr("查找"), this);
    stop_ = new QPushButton(tr("停止"), this);
    // Stop starts disabled, and neither button is connected to anything in this constructor.
    stop_->setEnabled(false);
    search_->setDefault(true);
    // `row` is 10 here, so the search button sits beside the comment line and the stop button
    // beside the note.
    grid->addWidget(search_, row - 1, 5);
    grid->addWidget(stop_, row, 5);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
}

// On false, `error` holds the message and `c` is only partly filled, so it must not be used for a
// search.
bool CriteriaPanel::readCriteria(FinderCriteria& c, QString& error) const
{
    // Clears what an earlier call left, so unticked bounds below keep their default values.
    c = {};
    c.emb = emb_->isChecked();
    c.dst = dst_->isChecked();
    c.others = others_->isChecked();
    c.sequins = sequin_->isChecked();
    // Text and date criteria are copied even when unticked; the leading flag carries the state of
    // the box.
    c.filename = {nameCheck_->isChecked(), nameEdit_->text().toStdString()};
    c.created = {createdCheck_->isChecked(), dayOf(createdDates_[0]->date()),
        dayOf(createdDates_[1]->date())};
    c.modified = {modifiedCheck_->isChecked(), dayOf(modifiedDates_[0]->date()),
        dayOf(modifiedDates_[1]->date())};
    c.keyword = {keywordCheck_->isChecked(), keywordEdit_->text().toStdString()};
    c.comment = {commentCheck_->isChecked(), commentEdit_->text().toStdString()};

    // Together these follow the order of boundChecks_ and bounds_: 0 and 1 are the whole-number
    // criteria, 2 and 3 the decimal ones.
    IntBounds* ints[2] = {&c.stitches, &c.colors};
    FloatBounds* floats[2] = {&c.width, &c.height};
    for (int i = 0; i < 4; ++i) {
        // Unticked bounds are not parsed, so an empty or malformed box blocks the search only when
        // its criterion is in use.
        if (!boundChecks_[i]->isChecked()) {
            continue;
        }
        const bool decimal = bounds_[i]->decimal();
        double min = 0;
        double max = 0;
        const QString criteria[4] = {tr("针数"), tr("颜色"), tr("宽"), tr("高")};
        // The lower limit is read first, so when both boxes are bad the message names that one.
        if (!readBound(bounds_[i]->minEdit(), decimal, criteria[i], tr("下限"), min, error)
            || !readBound(bounds_[i]->maxEdit(), decimal, criteria[i], tr("上限"), max, error)) {
            return false;
        }
        // Width, at i = 2, goes to floats[0]. Counts are capped before the cast, because
        // converting a double outside the 64-bit range is undefined: 1e20 becomes 9.0e18, which is
        // below the limit of about 9.22e18.
        if (decimal) {
            *floats[i - 2] = {true, static_cast<float>(min), static_cast<float>(max)};
        } else {
            // Digits only: beyond the 64-bit range is as good as unbounded for a count.
            constexpr double kLargest = 9.0e18;
            *ints[i] = {true, static_cast<std::int64_t>(std::min(min, kLargest)),
                static_cast<std::int64_t>(std::min(max, kLargest))};
        }
    }
    return true;
}

} // namespace hoop
