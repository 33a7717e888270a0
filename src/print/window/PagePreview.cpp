/*
 * Shows a page image and lets the user mark a rectangle or a point on it. A start method arms a
 * mode, the mouse handlers carry it out, and the mode returns to Idle before the result is
 * emitted. dragStart_ holds a value only while a region is being dragged, and both painting and
 * the handlers go by it.
 */
#include "print/window/PagePreview.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace hoop {

PagePreview::PagePreview(QWidget* parent)
    : QWidget(parent)
{
    // One widget pixel per page unit, so mouse positions serve as page positions without
    // conversion.
    setFixedSize(page::kWidth, page::kHeight);
    // Key events need focus; the click that starts a drag brings it, so Esc can cancel.
    setFocusPolicy(Qt::ClickFocus);
}

void PagePreview::setPage(QImage page)
{
    page_ = std::move(page);
    update();
}

void PagePreview::startRegionSelection()
{
    mode_ = Mode::Region;
    setCursor(Qt::CrossCursor);
}

void PagePreview::startTextPlacement()
{
    mode_ = Mode::Text;
    setCursor(Qt::IBeamCursor);
}

void PagePreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (page_.isNull()) {
        p.fillRect(rect(), Qt::white);
        return;
    }
    p.drawImage(QRect(0, 0, page::kWidth, page::kHeight), page_);
    if (dragStart_) {
        // Black and white dashes show on any page colour.
        const QRect band = QRect(*dragStart_, dragEnd_).normalized();
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(band);
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(band);
    }
}

void PagePreview::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint pos = event->position().toPoint();
    if (mode_ == Mode::Region) {
        dragStart_ = pos;
        // Resets the end too, or a repaint before the first move would stretch the band to where
        // an earlier drag ended.
        dragEnd_ = pos;
        update();
    } else if (mode_ == Mode::Text) {
        // Idle comes before the signal, so a slot may start another selection without having it
        // undone here.
        mode_ = Mode::Idle;
        unsetCursor();
        emit textPlaced(pos);
    }
}

void PagePreview::mouseMoveEvent(QMouseEvent* event)
{
    if (dragStart_) {
        dragEnd_ = event->position().toPoint();
        update();
    }
}

void PagePreview::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragStart_ || event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint start = *dragStart_;
    dragStart_.reset();
    mode_ = Mode::Idle;
    unsetCursor();
    update();
    // A drag that yields no region ends the mode without a signal.
    if (const auto region = regionFromDrag(start, event->position().toPoint())) {
        emit regionChosen(*region);
    }
}

void PagePreview::keyPressEvent(QKeyEvent* event)
{
    // Esc gives up a selection that has not been made yet.
    if (event->key() == Qt::Key_Escape && mode_ != Mode::Idle) {
        mode_ = Mode::Idle;
        // With the start gone, the button release that follows returns early and emits nothing.
        dragStart_.reset();
        unsetCursor();
        update();
        return;
    }
    // Other keys, and Esc when idle, go on to the parent widget.
    QWidget::keyPressEvent(event);
}

} // namespace hoop
