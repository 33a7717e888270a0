// The subcommands of the `hoop` tool. Each takes its arguments (after the command name) and
// writes its results to `out`, its messages to `err`, and returns the exit status.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace hoop::cli {

using CommandFunction = int (*)(const std::vector<std::string>& args, std::ostream& out,
                                std::ostream& err);

struct Command {
    std::string_view name;
    std::string_view summary;
    CommandFunction run;
};

// Every subcommand, in the order `hoop --help` lists them.
const std::vector<Command>& commands();

// Runs the tool as main() would: args excludes the program name.
int runHoop(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

int runInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Built with the Qt parts only (HOOP_GUI): it draws and writes preview pictures.
int runSummary(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
#ifdef HOOP_HAVE_RENDER
int runRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
#endif

} // namespace hoop::cli
