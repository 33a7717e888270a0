#include "cli/Commands.h"

#include "cli/Args.h"
#include "cli/DrawingProgram.h"

#include <algorithm>
#include <ostream>

namespace hoop::cli {

const std::vector<Command>& commands()
{
    static const std::vector<Command> list = {
        {"info", "describe DST designs as the viewer holds them (one JSON object per file)",
            runInfo},
        {"price", "price the designs of a folder by their stitch counts (the total.txt report)",
            runPrice},
        {"summary", "what the finder reads from DST and EMB files, and their previews", runSummary},
        {"find", "search a folder tree for DST and EMB designs, as the finder does", runFind},
        {"thumbnail", "draw the file manager's thumbnail of a DST or EMB design (PNG)",
            runThumbnail},
#ifdef HOOP_HAVE_DRAWING_PROGRAM
        {"render", "save the high-resolution simulation picture of designs as JPEG", nullptr},
        {"print", "draw the design sheet of the print window into a PDF file", nullptr},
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
            const std::vector<std::string> rest(args.begin() + 1, args.end());
            return c.run != nullptr ? c.run(rest, out, err)
                                    : execDrawingProgram(c.name, rest, out, err);
        }
    }
    err << "hoop: unknown command '" << name << "'\n";
    printUsage(err);
    return kExitUsage;
}

} // namespace hoop::cli
