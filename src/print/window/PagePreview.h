// The page on screen in the print window: shows the preview image pixel for pixel (one page
// unit per pixel) and turns mouse input into a region or a text position, in page units.
#pragma once

#include "print/PageLayout.h"

#include <QImage>
#include <QWidget>

#include <optional>

namespace hoop {

class PagePreview : public QWidget
{
    Q_OBJECT
public:
    explicit PagePreview(QWidget* parent = nullptr);

    void setPage(QImage page);
    const QImage& page() const { return page_; }

    // The next drag draws a region ("选择区域"); the next press places the text ("选择位置").
    void startRegionSelection();
    void startTextPlacement();
    bool selectingRegion() const { return mode_ == Mode::Region; }

    QSize sizeHint() const override { return {page::kWidth, page::kHeight}; }

signals:
    // A drag of positive width and height, in either direction, ended.
    void regionChosen(hoop::PageRect region);
    void textPlaced(QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Mode { Idle, Region, Text };

    QImage page_;
    Mode mode_ = Mode::Idle;
    // The rubber band while a region is dragged: start and current corner.
    std::optional<QPoint> dragStart_;
    QPoint dragEnd_;
};

} // namespace hoop
