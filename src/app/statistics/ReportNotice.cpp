#include "app/statistics/ReportNotice.h"

#include "model/FileBytes.h"
#include "model/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace hoop {

ReportNotice::ReportNotice(QWidget* parent)
    : QWidget(parent)
    , label_(new QLabel)
    , saveAs_(new QPushButton(tr("Save as…")))
{
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    saveAs_->setToolTip(tr("Keep a copy of the report: the next report replaces it."));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label_, 1);
    layout->addWidget(saveAs_);
    connect(saveAs_, &QPushButton::clicked, this, &ReportNotice::askAndSaveCopy);
    setVisible(false);
}

void ReportNotice::show(const QString& summary, const QString& file)
{
    file_ = file;
    label_->setText(tr("%1 — %2").arg(summary, QDir::toNativeSeparators(file)));
    setVisible(true);
}

QString ReportNotice::text() const
{
    return label_->text();
}

Status ReportNotice::saveCopy(const QString& target) const
{
    // A report is a few lines a design; a file far larger is not the one written.
    constexpr std::uint64_t kMaxReport = 64u << 20;
    FileBytes bytes;
    if (const Status s = FileBytes::open(QFile::encodeName(file_).toStdString(), bytes, kMaxReport);
        !s) {
        return s;
    }
    const auto data = bytes.bytes();
    return saveFile(QFile::encodeName(target).toStdString(),
        std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

void ReportNotice::askAndSaveCopy()
{
    const QString target = QFileDialog::getSaveFileName(this, tr("Save the report as"),
        QDir::home().filePath(QFileInfo(file_).fileName()), tr("Text files (*.txt)"));
    if (target.isEmpty()) {
        return;
    }
    if (const Status s = saveCopy(target); !s) {
        QMessageBox::warning(this, tr("Save as…"),
            tr("The report could not be saved as %1: %2")
                .arg(QDir::toNativeSeparators(target), QString::fromStdString(s.message)));
    }
}

} // namespace hoop
