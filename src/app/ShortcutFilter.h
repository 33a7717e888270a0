// Gives the main window its shortcut keys before the focused control sees them: while a
// design is open and the browser is hidden, a key of the shortcut table (ShortcutTable.h)
// runs its command and is consumed; every other key goes on to the focused control.
#pragma once

#include "app/Command.h"

#include <QObject>

#include <functional>

class QWidget;

namespace hoop {

class ShortcutFilter : public QObject
{
    Q_OBJECT
public:
    using Active = std::function<bool()>;
    using Run = std::function<void(Command)>;

    // Watches the key presses of `window` and of every control in it.
    ShortcutFilter(QWidget* window, Active active, Run run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Active active_;
    Run run_;
};

} // namespace hoop
