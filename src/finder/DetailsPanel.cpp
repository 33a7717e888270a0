/*
 * Fills the preview and the grid for one selected file. showFile empties the panel and picks a
 * route by extension: EMB files give a stored summary and icon, DST files are drawn with a
 * QPainter, and other design formats are drawn into a plain pixel canvas. The two drawing routes
 * meet in showStitches, which fills the grid and turns the outcome into a message. An empty string
 * travels back to the caller when there is nothing to report.
 */
#include "finder/DetailsPanel.h"

#include "finder/preview/DrawDstPreview.h"
#include "finder/preview/EmbIconImage.h"
#include "finder/readers/DesignPreview.h"
#include "finder/readers/EmbDesignInfo.h"
#include "finder/search/FolderScan.h"
#include "formats/StitchFormat.h"
#include "model/PathText.h"
#include "model/SizeText.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace hoop {

namespace {

QImage whiteCanvas()
{
    QImage image(DetailsPanel::kPreviewSize, DetailsPanel::kPreviewSize, QImage::Format_RGB32);
    // A QImage made from a size alone has undefined pixels, so it must be filled before anything
    // is drawn on part of it.
    image.fill(Qt::white);
    return image;
}

QString cannotRead(const QString& name, const Status& status)
{
    return DetailsPanel::tr("无法读取 %1：%2").arg(name, QString::fromStdString(status.message));
}

} // namespace

QString formatDesignSize(double width, double height)
{
    return QString::fromStdString(decimalText(width) + "x" + decimalText(height) + "mm");
}

DetailsPanel::DetailsPanel(std::string codepage, QWidget* parent)
    : QWidget(parent)
    , codepage_(std::move(codepage))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    image_ = new QLabel(this);
    image_->setFixedSize(kFrameSize, kFrameSize);
    image_->setAlignment(Qt::AlignCenter);
    layout->addWidget(image_, 0, Qt::AlignHCenter);

    const QString labels[5] = {tr("文件名"), tr("针数"), tr("颜色"), tr("尺寸"), tr("珠片")};
    grid_ = new QTableWidget(5, 2, this);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    // Rows as high as the text needs, so the window fits a 800-pixel screen; the label column
    // at least as wide as its longest label in the language shown.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    int labelWidth = 50;
    for (const QString& label : labels) {
        // With 12 pixels of margin, a label 60 pixels wide widens the column to 72, while one of
        // 30 needs 42 and leaves it at 50.
        labelWidth = std::max(labelWidth, grid_->fontMetrics().horizontalAdvance(label) + 12);
    }
    grid_->setColumnWidth(0, labelWidth);
    grid_->setColumnWidth(1, 140);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both cells of each row get an item here because value and setValue use item() without a null
    // check.
    for (int row = 0; row < 5; ++row) {
        grid_->setItem(row, 0, new QTableWidgetItem(labels[row]));
        grid_->setItem(row, 1, new QTableWidgetItem());
    }
    // The size is the exact sum of columns, rows and frame. With a label column of 50 and a frame
    // of 1 the grid is 50 + 140 + 2 = 192 pixels wide.
    grid_->setFixedSize(labelWidth + 140 + 2 * grid_->frameWidth(),
        5 * grid_->verticalHeader()->defaultSectionSize() + 2 * grid_->frameWidth());
    layout->addWidget(grid_, 0, Qt::AlignHCenter);
    note_ = new QLabel(tr("注：双击右边列表即可以打开编辑"), this);
    note_->setWordWrap(true);
    layout->addWidget(note_);
    layout->addStretch(1);
}

void DetailsPanel::hideNote()
{
    note_->hide();
}

QString DetailsPanel::value(int row) const
{
    return grid_->item(row, 1)->text();
}

void DetailsPanel::setValue(int row, const QString& text)
{
    grid_->item(row, 1)->setText(text);
}

void DetailsPanel::setPreview(const QImage& image)
{
    // The unscaled picture is kept for preview(); the scaling below affects just the pixmap in the
    // label.
    preview_ = image;
    QPixmap pixmap = QPixmap::fromImage(image);
    // A 196 x 196 drawing fits and stays sharp, while a 400 x 300 picture becomes 200 x 150.
    // Smaller pictures are not enlarged.
    if (pixmap.width() > kFrameSize || pixmap.height() > kFrameSize) {
        pixmap
            = pixmap.scaled(kFrameSize, kFrameSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    image_->setPixmap(pixmap);
}

void DetailsPanel::clear()
{
    for (int row = 0; row < 5; ++row) {
        setValue(row, QString());
    }
    preview_ = QImage();
    image_->clear();
}

QString DetailsPanel::shownName(const std::string& path) const
{
    return QString::fromStdString(
        pathText(std::filesystem::path(path).filename().native(), codepage_));
}

QString DetailsPanel::showFile(const std::string& path)
{
    // Clearing first means that a file of an unsupported type leaves an empty panel, not the
    // details of the file shown before.
    clear();
    const std::string ext = upperExtension(std::filesystem::path(path).filename().native());
    if (ext == ".EMB") {
        return showEmb(path);
    }
    if (ext == ".DST") {
        return showDst(path);
    }
    // Tested after EMB and DST, so those two keep their own readers whatever this check says about
    // them.
    if (isDesignFileName(std::filesystem::path(path).filename().native())) {
        return showDesign(path);
    }
    return {};
}

QString DetailsPanel::showEmb(const std::string& file)
{
    TEmbDesignInfo info;
    // The status is looked at only at the end: the grid and preview are filled even after a failed
    // read, and the message is returned beside them.
    const Status status = ReadEmbDesignInfo(file, info);
    setValue(0, shownName(file));
    setValue(1, embStitchesKnown(info) ? QString::number(info.stitches) : tr("未知"));
    setValue(2, QString::number(info.colors));
    // The summary holds tenths of a millimetre, so a width of 953 is shown as 95.3. Dividing by
    // 10.0 keeps the fraction.
    setValue(3, formatDesignSize(info.width / 10.0, info.height / 10.0));
    setValue(4, QStringLiteral("0"));
    QImage picture = whiteCanvas();
    ReadEmbIcon(file, picture); // a file without a readable preview keeps the white canvas
    setPreview(picture);
    return status ? QString() : cannotRead(shownName(file), status);
}

QString DetailsPanel::showDst(const std::string& path)
{
    QImage picture = whiteCanvas();
    TDstSummary summary;
    DstPreviewOutcome outcome;
    {
        // The inner block ends the painter before the picture is handed on, as a QImage should not
        // be shared while it is still being painted.
        QPainter painter(&picture);
        outcome = DrawDstPreview(path, painter, kPreviewSize, kPreviewSize, true, summary);
    }
    return showStitches(path, picture, summary, outcome);
}

QString DetailsPanel::showDesign(const std::string& path)
{
    RgbImage canvas(kPreviewSize, kPreviewSize, 0xFFFFFFFF);
    TDstSummary summary;
    const DstPreviewOutcome outcome = drawDesignPreview(path, canvas, true, summary);
    // The temporary QImage merely wraps the canvas's pixels. Converting it gives an image with its
    // own storage, which is needed because setPreview keeps the picture after the canvas is gone.
    const QImage picture = QImage(reinterpret_cast<const uchar*>(canvas.pixels.data()),
        canvas.width, canvas.height, QImage::Format_ARGB32)
                               .convertToFormat(QImage::Format_RGB32);
    return showStitches(path, picture, summary, outcome);
}

QString DetailsPanel::showStitches(const std::string& path, const QImage& picture,
    const TDstSummary& summary, const DstPreviewOutcome& outcome)
{
    setPreview(picture);
    setValue(0, shownName(path));
    setValue(1, QString::number(summary.stitches));
    setValue(2, QString::number(summary.colors));
    // Unlike the EMB summary, these sizes are already in millimetres and are not divided.
    setValue(3, formatDesignSize(summary.width, summary.height));
    setValue(4, QString::number(summary.sequins));
    // A failed file read takes precedence over a colour problem, as one line is all the caller can
    // show. The values above are set in either case.
    if (!outcome.file) {
        return cannotRead(shownName(path), outcome.file);
    }
    // Ignored is the one colour failure that is not reported; with others the drawing stays and
    // the user is told why its colours are the default ones.
    if (!outcome.colors && outcome.colors.code != Status::Code::Ignored) {
        return tr("色序文件有误（%1），预览使用默认颜色。")
            .arg(QString::fromStdString(outcome.colors.message));
    }
    return {};
}

} // namespace hoop
