// The status bar's word on the last statistics report: what was priced, the report's full
// path, and "Save as…" to keep a copy (the next report replaces total.txt). The main window
// adds one to its status bar and calls show() after each report it writes.
#pragma once

#include "model/Status.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace hoop {

class ReportNotice : public QWidget
{
    Q_OBJECT
public:
    explicit ReportNotice(QWidget* parent = nullptr);

    // Shows `summary` and the report's path `file` (as the file system names it), and offers
    // to save a copy of it.
    void show(const QString& summary, const QString& file);

    // What the notice says; the report it names ("" before the first).
    QString text() const;
    const QString& file() const { return file_; }
    QPushButton* saveAsButton() const { return saveAs_; }

    // Copies the report to `target` in one piece (SaveFile): a failure leaves `target` as it
    // was and the Status says why.
    Status saveCopy(const QString& target) const;

private:
    // "Save as…": asks for a name, copies, and says when it could not.
    void askAndSaveCopy();

    QLabel* label_;
    QPushButton* saveAs_;
    QString file_;
};

} // namespace hoop
