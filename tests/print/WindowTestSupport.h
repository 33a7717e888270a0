// Helpers for the print window's tests: answering the modal boxes a button opens.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace hoop::test {

// Runs `action`; when a modal dialog of type T shows, `answer` handles it (and must close it).
// Returns whether one showed.
template <class T>
bool answerNextDialog(const std::function<void()>& action, const std::function<void(T*)>& answer)
{
    auto shown = std::make_shared<bool>(false);
    auto done = std::make_shared<bool>(false);
    QTimer::singleShot(0, [shown, done, answer] {
        for (int i = 0; i < 200 && !*shown; ++i) {
            if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
                *shown = true;
                answer(dialog);
                break;
            }
            QTest::qWait(20);
        }
        *done = true;
    });
    action();
    while (!*done) {
        QTest::qWait(10);
    }
    return *shown;
}

// Clicks a check box or radio button on its indicator (its middle may be empty space).
inline void clickButton(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// Runs `action` and returns the text of the message box it shows, which is then closed;
// "" when none shows.
inline QString closeNextMessageBox(const std::function<void()>& action)
{
    QString text;
    answerNextDialog<QMessageBox>(action, [&text](QMessageBox* box) {
        text = box->text();
        box->accept();
    });
    return text;
}

} // namespace hoop::test
