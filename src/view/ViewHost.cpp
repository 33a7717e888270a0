#include "view/ViewHost.h"

#include "view/Thoopscope.h"

#include <QGuiApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QStackedLayout>

namespace hoop {

ViewHost::ViewHost(Thoopscope* view, QWidget* parent)
    : ViewHost(view, QString(), parent)
{ }

ViewHost::ViewHost(Thoopscope* view, const QString& problem, QWidget* parent)
    : QWidget(parent)
    , view_(view)
    , stack_(new QStackedLayout(this))
    , message_(new QLabel)
{
    stack_->setContentsMargins(0, 0, 0, 0);
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    message_->setMargin(24);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    stack_->addWidget(message_);
    const QString reason = problem.isEmpty() ? openGlProblem() : problem;
    if (!reason.isEmpty()) {
        // A view without OpenGL must not even be a hidden child of a shown window: Qt then
        // composes the window for OpenGL and fails.
        showProblem(reason);
        return;
    }
    stack_->addWidget(view_);
    stack_->setCurrentWidget(view_);
    connect(view_, &Thoopscope::openGlFailed, this, &ViewHost::showProblem, Qt::QueuedConnection);
}

ViewHost::~ViewHost()
{
    if (view_->parent() == nullptr) {
        delete view_;
    }
}

bool ViewHost::showsView() const
{
    return stack_->currentWidget() == view_;
}

QString ViewHost::message() const
{
    return showsView() ? QString() : message_->text();
}

QString ViewHost::openGlProblem()
{
    // Qt's offscreen platform makes OpenGL contexts when an X display is at hand, yet cannot
    // compose OpenGL widgets into its windows; no public call tells that, so it goes by name.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen")) {
        return tr("the display platform \"%1\" cannot show OpenGL windows").arg(platform);
    }
    QOpenGLContext probe;
    probe.setFormat(Thoopscope::surfaceFormat());
    if (!probe.create()) {
        return tr("this display offers no OpenGL");
    }
    return {};
}

void ViewHost::showProblem(const QString& problem)
{
    message_->setText(
        tr("Designs cannot be drawn here: %1.\n\nThe design browser and the finder still work.")
            .arg(problem));
    stack_->setCurrentWidget(message_);
    if (stack_->indexOf(view_) >= 0) {
        stack_->removeWidget(view_);
        view_->hide();
        view_->setParent(nullptr);
    }
}

} // namespace hoop
