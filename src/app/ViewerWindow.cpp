#include "app/ViewerWindow.h"

#include "settings/core/AppPaths.h"
#include "settings/core/IniFile.h"
#include "view/Thoopscope.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace hoop {

ViewerWindow::ViewerWindow(QWidget* parent)
    : QMainWindow(parent)
    , view_(new Thoopscope)
    , message_(new QLabel)
{
    setWindowTitle(tr("Hoopscope"));
    message_->setWordWrap(true);
    message_->setMargin(8);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setStyleSheet(QStringLiteral("background: #FFF4CE; color: #3B2F00;"));
    message_->hide();

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(message_);
    layout->addWidget(view_, 1);
    setCentralWidget(central);
    resize(1000, 750);

    view_->setbackcolor(15658734);
    view_->setsequincolor(0);
    auto* save = new QAction(tr("保存高清仿真图"), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &ViewerWindow::askAndSave);
    addAction(save);
    connect(view_, &Thoopscope::mousePressed, this, [this](QPoint p) { pressed(p); });
    connect(view_, &Thoopscope::mouseReleased, this, [this](QPoint p) { released(p); });
    connect(view_, &Thoopscope::wheelTurned, this, [this](QPoint d) { wheelTurned(d); });
}

bool ViewerWindow::openDesign(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    setWindowTitle(tr("%1 - Hoopscope").arg(name));
    const Status status = view_->loaddstfile(path, true);
    if (status) {
        message_->clear();
        message_->hide();
        return true;
    }
    message_->setText(
        tr("Could not open %1: %2").arg(path, QString::fromStdString(status.message)));
    message_->show();
    return false;
}

QString ViewerWindow::message() const
{
    return message_->isVisible() ? message_->text() : QString();
}

void ViewerWindow::askAndSave()
{
    if (!view_->isloaded()) {
        return;
    }
    const QFileInfo design(view_->filename());
    const QString proposed
        = design.dir().filePath(design.completeBaseName() + QStringLiteral(".jpg"));
    const QString target = QFileDialog::getSaveFileName(
        this, tr("保存高清仿真图"), proposed, tr("JPEG Image File (*.jpg)"));
    if (!target.isEmpty()) {
        saveSimulationPicture(target);
    }
}

bool ViewerWindow::saveSimulationPicture(const QString& target)
{
    // The credit lines are read when they are needed, as every setting is.
    IniFile config;
    IniFile::load(AppPaths::fromEnvironment().configFile(), config); // none: no credits
    std::array<std::string, 3> credits;
    const char* keys[] = {"credit1", "credit2", "credit3"};
    for (std::size_t i = 0; i < credits.size(); ++i) {
        credits[i] = config.read("render", keys[i]);
    }
    view_->setcredits(credits);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Status status = view_->savetofile(target);
    QApplication::restoreOverrideCursor();
    if (!status) {
        QMessageBox::critical(this, windowTitle(),
            tr("Could not save %1: %2").arg(target, QString::fromStdString(status.message)));
    }
    return status.isOk();
}

void ViewerWindow::pressed(QPoint pos)
{
    view_->setFocus();
    const TRectF& r = view_->dstrect();
    dragging_ = view_->isloaded() && pos.x() >= r.Left && pos.x() <= r.Right && pos.y() >= r.Top
        && pos.y() <= r.Bottom;
    pressPos_ = pos;
}

void ViewerWindow::released(QPoint pos)
{
    if (dragging_) {
        view_->offsetpos(static_cast<float>(pos.x() - pressPos_.x()),
            static_cast<float>(pos.y() - pressPos_.y()));
        dragging_ = false;
    }
}

void ViewerWindow::wheelTurned(QPoint angleDelta)
{
    if (view_->isloaded() && angleDelta.y() != 0) {
        view_->Setscale(angleDelta.y() > 0 ? 1.2f : 0.8f);
    }
}

void ViewerWindow::keyPressEvent(QKeyEvent* event)
{
    if (!view_->isloaded()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    Thoopscope& v = *view_;
    switch (event->key()) {
    case Qt::Key_T:
        v.setdstshowtype(v.dstshowtype() == Thoopscope::dsturetype ? Thoopscope::dsline
                                                                   : Thoopscope::dsturetype);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        v.Setscale(1.2f);
        break;
    case Qt::Key_Minus:
        v.Setscale(0.8f);
        break;
    case Qt::Key_0:
        v.chuangkou(static_cast<float>(v.width()), static_cast<float>(v.height()));
        break;
    case Qt::Key_1:
        v.yibiyi();
        break;
    case Qt::Key_2:
        v.setshowbeginend(!v.showbeginend());
        break;
    case Qt::Key_Home:
        v.firstcolor();
        break;
    case Qt::Key_End:
        v.endcolor();
        break;
    case Qt::Key_PageUp:
        v.priorcolor();
        break;
    case Qt::Key_PageDown:
        v.nextcolor();
        break;
    case Qt::Key_M:
        v.setcl(true);
        break;
    default:
        QMainWindow::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace hoop
