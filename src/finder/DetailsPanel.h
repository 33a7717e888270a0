// The left panel of the finder window: the preview of the selected file (196 x 196 drawn or
// loaded, shown in a 200 x 200 frame, scaled down when larger), a grid of file name, stitches,
// colours, size and sequins, and a note on opening files.
#pragma once

#include "finder/readers/DstPreviewImage.h"

#include <QImage>
#include <QWidget>

#include <string>

class QLabel;
class QTableWidget;

namespace hoop {

class DetailsPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPreviewSize = 196;
    static constexpr int kFrameSize = 200;

    // `codepage` is that of file names that are not UTF-8.
    explicit DetailsPanel(std::string codepage = "GBK", QWidget* parent = nullptr);

    // Shows the details of a DST or EMB file at `path` (bytes, as the file system names it).
    // Returns a line for the status bar when something could not be read (empty otherwise):
    // the file itself, or its saved colours.
    QString showFile(const std::string& path);

    // Empties the grid's values and the preview.
    void clear();

    // Hides the note on opening files (for a panel shown outside the finder's window).
    void hideNote();

    // What is shown, for tests: the value in row (0 file name .. 4 sequins) and the picture.
    QString value(int row) const;
    const QImage& preview() const { return preview_; }

private:
    void setValue(int row, const QString& text);
    void setPreview(const QImage& image);
    QString showEmb(const std::string& path);
    QString showDst(const std::string& path);
    // A design of any other stitch format, read through the design model.
    QString showDesign(const std::string& path);
    // The summary and any problem of a stitch file's preview, once drawn.
    QString showStitches(const std::string& path, const QImage& picture, const TDstSummary& summary,
        const DstPreviewOutcome& outcome);
    // The file name of a path as the grid and messages show it.
    QString shownName(const std::string& path) const;

    std::string codepage_;
    QLabel* image_;
    QLabel* note_;
    QTableWidget* grid_;
    QImage preview_;
};

// A size in millimetres as the grid shows it: "95.3x120mm", each number as decimalText writes
// it (model/SizeText.h) with a decimal point whatever the locale.
QString formatDesignSize(double width, double height);

} // namespace hoop
