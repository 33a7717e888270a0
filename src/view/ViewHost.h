// The place of the stitch view in a window: the view control itself, or, where OpenGL cannot
// be had (a display platform without OpenGL windows, a context that cannot be made), a message
// in its place. The view then still loads and holds designs, so everything else in the window
// (the design browser, the finder, saving pictures offscreen) goes on working. Put the host
// where the view belongs, and move the host, not the view.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QStackedLayout;

namespace hoop {

class Thoopscope;

class ViewHost : public QWidget
{
    Q_OBJECT

public:
    // Takes ownership of `view`, which must have no parent yet. With `problem` empty the host
    // asks openGlProblem() (and the view, when its context fails later); a text is shown
    // instead of the view from the start.
    explicit ViewHost(Thoopscope* view, QWidget* parent = nullptr);
    ViewHost(Thoopscope* view, const QString& problem, QWidget* parent = nullptr);
    ~ViewHost() override;

    Thoopscope* view() const { return view_; }
    // Whether the view is shown (false once the message stands in its place).
    bool showsView() const;
    // The message shown instead of the view; empty while the view is shown.
    QString message() const;

    // Why this program's windows cannot show OpenGL, or empty when they can (as far as can be
    // told without a window: a context with the view's format is made and dropped).
    static QString openGlProblem();

private:
    void showProblem(const QString& problem);

    Thoopscope* view_;
    QStackedLayout* stack_;
    QLabel* message_;
};

} // namespace hoop
