// The About window ("About"): why the program was written, its version and date, what it was
// built with, the credits and a link to the home page. Create one per program and show it
// modally; the texts are filled every time it is shown.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;

namespace hoop {

class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    // `openPage` opens a web address in the user's browser and says whether it could; a link
    // that cannot be opened is said in a message box.
    AboutWindow(
        QString homePage, std::function<bool(const QString&)> openPage, QWidget* parent = nullptr);

    // The build line: Qt version (and the one running when it differs), compiler, system.
    static QString buildText();

    // Follows the home-page link, as a click on it does.
    void openHomePage();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();

    QString homePage_;
    std::function<bool(const QString&)> openPage_;
    QLabel* paragraph_;
    QLabel* version_;
    QLabel* date_;
    QLabel* build_;
    QLabel* author_;
    QLabel* credits_;
    QLabel* contact_;
    QLabel* link_;
};

} // namespace hoop
