#include "app/ShortcutFilter.h"

#include "app/ShortcutTable.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace hoop {

ShortcutFilter::ShortcutFilter(QWidget* window, Active active, Run run)
    : QObject(window)
    , window_(window)
    , active_(std::move(active))
    , run_(std::move(run))
{
    qApp->installEventFilter(this);
}

bool ShortcutFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != window_ || !active_()) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // X11 and Wayland number keys by position with XKB key codes.
    static const bool xkb = QGuiApplication::platformName() == QLatin1String("xcb")
        || QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const std::optional<Command> command
        = shortcutCommand({key->key(), key->modifiers(), key->nativeScanCode(), xkb});
    if (!command) {
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Keep the key from any shortcut of the controls; it arrives as a key press next.
        event->accept();
        return false;
    }
    run_(*command);
    return true;
}

} // namespace hoop
