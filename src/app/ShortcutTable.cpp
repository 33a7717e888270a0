#include "app/ShortcutTable.h"

namespace hoop {

std::optional<Command> shortcutCommand(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    switch (key) {
    case Qt::Key_T:
        return Command::ToggleDrawing;
    case Qt::Key_Left:
        return Command::PreviousDesign;
    case Qt::Key_Right:
        return Command::NextDesign;
    case Qt::Key_Plus:
        return keypad ? std::optional(Command::ZoomIn) : std::nullopt;
    case Qt::Key_Minus:
        return keypad ? std::optional(Command::ZoomOut) : std::nullopt;
    case Qt::Key_0:
        return keypad ? std::nullopt : std::optional(Command::Fit);
    case Qt::Key_1:
        return keypad ? std::nullopt : std::optional(Command::ActualSize);
    case Qt::Key_2:
        return keypad ? std::nullopt : std::optional(Command::ToggleBeginEnd);
    case Qt::Key_Period:
        return keypad ? std::nullopt : std::optional(Command::TogglePoints);
    case Qt::Key_Home:
        return Command::FirstColour;
    case Qt::Key_End:
        return Command::LastColour;
    case Qt::Key_PageUp:
        return Command::PriorColour;
    case Qt::Key_PageDown:
        return Command::NextColour;
    case Qt::Key_M:
        return Command::Measure;
    case Qt::Key_R:
        return shift ? std::optional(Command::SlowDisplay) : std::nullopt;
    case Qt::Key_Z:
        return shift ? std::optional(Command::ZoomOut) : std::nullopt;
    case Qt::Key_B:
        return Command::ZoomIn;
    case Qt::Key_P:
        return Command::Print;
    default:
        return std::nullopt;
    }
}

} // namespace hoop
