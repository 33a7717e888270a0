// The main window's part of the mouse on the view: dragging the design, double click to the
// browser, and zooming with the wheel over the design.
#include "app/MainWindow.h"
#include "view/Thoopscope.h"

#include <QMouseEvent>
#include <QWheelEvent>

namespace hoop {

bool MainWindow::viewMouse(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        view_->setFocus(Qt::MouseFocusReason);
        if (view_->dstrect().contains(e->position())) {
            pos1_ = e->position().toPoint();
            boo_ = true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (boo_) {
            const QPoint to = e->position().toPoint();
            view_->offsetpos(static_cast<float>(to.x() - pos1_.x()), static_cast<float>(to.y() - pos1_.y()));
            boo_ = false;
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (!browserShown()) {
            run(Command::Browser);
        }
        return false;
    case QEvent::Wheel: {
        if (!current_.open()) {
            return false;
        }
        auto* e = static_cast<QWheelEvent*>(event);
        // One step per notch (120); finer wheels and touchpads add up to notches.
        wheelDelta_ += e->angleDelta().y();
        while (wheelDelta_ >= 120 || wheelDelta_ <= -120) {
            const bool forward = wheelDelta_ > 0;
            wheelDelta_ += forward ? -120 : 120;
            if (gunrect_.contains(e->position())) {
                view_->Setscale(forward ? 1.2f : 0.8f);
            }
            gunrect_ = view_->dstrect();
        }
        e->accept();
        return true;
    }
    default:
        return false;
    }
}

} // namespace hoop
