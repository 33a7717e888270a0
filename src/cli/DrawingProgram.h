// Handing a drawing command from `hoop` to the drawing program `hoop-draw` beside it.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace hoop::cli {

// The program that runs the commands that draw (Qt Gui, OpenGL), installed beside `hoop`.
inline constexpr std::string_view kDrawingProgram = "hoop-draw";

// Replaces the running process with `<program folder>/hoop-draw command args...` (an argument
// list, no shell), after flushing `out` and `err`. Returns only when the program is missing or
// cannot be started, having said why on `err`: then the exit status to give.
int execDrawingProgram(std::string_view command, const std::vector<std::string>& args,
    std::ostream& out, std::ostream& err);

} // namespace hoop::cli
