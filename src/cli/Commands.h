// The subcommands of the `hoop` tool. Each takes its arguments (after the command name) and
// writes its results to `out`, its messages to `err`, and returns the exit status.
//
// `hoop` itself links no Qt, so that a script calling it once per file pays the start-up of a
// small C program. The commands that draw (`render`) live in the drawing program `hoop-draw`
// beside it (cli/DrawCommands.h); `hoop` hands them over by replacing itself with that program.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace hoop::cli {

using CommandFunction
    = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

struct Command
{
    std::string_view name;
    std::string_view summary;
    // Runs the command in this process; null for a command that runs in hoop-draw.
    CommandFunction run;
};

// Every subcommand, in the order `hoop --help` lists them.
const std::vector<Command>& commands();

// Runs the tool as main() would: args excludes the program name. A command of hoop-draw
// replaces the calling process with that program (after flushing `out` and `err`) and returns
// only when it cannot be started.
int runHoop(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int runInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runPrice(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runSummary(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runFind(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int runThumbnail(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace hoop::cli
