// The main window's shortcut keys as a plain function: which command a key press gives.
// Keys are Qt key codes; keypad + and - act only from the keypad, the digits 0, 1 and 2 and
// the period only from the main keyboard; other modifiers are ignored except where Shift is
// part of the key (Shift+R, Shift+Z).
#pragma once

#include "app/Command.h"

#include <Qt>

#include <optional>

namespace hoop {

std::optional<Command> shortcutCommand(int key, Qt::KeyboardModifiers modifiers);

} // namespace hoop
