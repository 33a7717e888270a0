// The commands of the drawing program `hoop-draw`: the ones that need Qt Gui or OpenGL. Users
// call them as `hoop COMMAND`, which hands them over (cli/DrawingProgram.h); each writes its
// results to `out`, its messages to `err`, and returns the exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace hoop::cli {

// Runs hoop-draw as main() would: args excludes the program name.
int runHoopDraw(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace hoop::cli
