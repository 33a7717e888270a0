// The seven desktop-integration buttons of the settings dialog's "常规" group: make the viewer
// the program for DST files, and register or remove the DST and EMB thumbnailers and the DST
// properties entry. Each button runs one function of DesktopIntegration.h; a failure is said in
// a message box, a success in the line under the buttons.
#pragma once

#include "settings/desktop/DesktopIntegration.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace hoop {

class ShellButtons : public QWidget
{
    Q_OBJECT
public:
    explicit ShellButtons(desktop::DesktopPlaces places, QWidget* parent = nullptr);

    // The line under the buttons: what the last button did.
    QString resultText() const;

private:
    using Action = std::function<desktop::DesktopResult(const desktop::DesktopPlaces&)>;
    QPushButton* addButton(const QString& text, Action action, const QString& missing);
    void report(
        const QString& button, const desktop::DesktopResult& result, const QString& missing);

    desktop::DesktopPlaces places_;
    QLabel* result_;
};

} // namespace hoop
