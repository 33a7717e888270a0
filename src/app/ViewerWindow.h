// A small window around the stitch view: opens one design, says in the window why when it
// cannot, and gives the view its mouse and keyboard handling (drag to pan, wheel to zoom,
// T, +, -, 0, 1, 2, Home, End, Page Up, Page Down, M).
#pragma once

#include <QMainWindow>
#include <QPoint>

class QLabel;

namespace hoop {

class Thoopscope;

class ViewerWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ViewerWindow(QWidget* parent = nullptr);

    // Opens the design and fits it into the view; on failure the view stays empty and the
    // window shows why. Returns whether the design opened.
    bool openDesign(const QString& path);

    Thoopscope* view() const { return view_; }
    // The failure message shown above the view; empty after a successful open.
    QString message() const;

    // Saves the high-resolution simulation picture of the open design to `target`, with the
    // credit lines of config.ini; a failure is shown in a message box. Ctrl+S asks for the
    // file first. Returns whether the picture was written.
    bool saveSimulationPicture(const QString& target);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void askAndSave();
    void pressed(QPoint pos);
    void released(QPoint pos);
    void wheelTurned(QPoint angleDelta);

    Thoopscope* view_;
    QLabel* message_;
    QPoint pressPos_;
    bool dragging_ = false;
};

} // namespace hoop
