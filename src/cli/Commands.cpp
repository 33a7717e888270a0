#include "cli/Commands.h"

#include "cli/Args.h"

#include <ostream>

namespace hoop::cli {

const std::vector<Command>& commands()
{
    static const std::vector<Command> list = {
        {"info", "describe DST designs as the viewer holds them (one JSON object per file)",
         runInfo},
#ifdef HOOP_CLI_SUMMARY
        {"summary", "what the finder reads from DST and EMB files, and their previews", runSummary},
#endif
#ifdef HOOP_HAVE_RENDER
        {"render", "save the high-resolution simulation picture of designs as JPEG", runRender},
#endif
    };
    return list;
}

namespace {

void printUsage(std::ostream& s)
{
    s << "usage: hoop COMMAND [OPTIONS] FILE...\n\n"
         "Tools for Tajima DST embroidery designs.\n\ncommands:\n";
    for (const Command& c : commands()) {
        s << "  " << c.name << std::string(10 - std::min<std::size_t>(9, c.name.size()), ' ')
          << c.summary << "\n";
    }
    s << "\n'hoop COMMAND --help' explains a command.\n";
}

} // namespace

int runHoop(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.empty()) {
        printUsage(err);
        return kExitUsage;
    }
    const std::string& name = args.front();
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(out);
        return kExitOk;
    }
    for (const Command& c : commands()) {
        if (c.name == name) {
            return c.run(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
        }
    }
    err << "hoop: unknown command '" << name << "'\n";
    printUsage(err);
    return kExitUsage;
}

} // namespace hoop::cli
