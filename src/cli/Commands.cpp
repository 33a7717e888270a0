#include "cli/Commands.h"

#include "cli/Args.h"
#include "cli/DrawingProgram.h"
#include "formats/StitchFormat.h"
#include "text/Messages.h"
#include "version/Version.h"

#include <algorithm>
#include <ostream>

namespace hoop::cli {

const std::vector<Command>& commands()
{
    static const std::vector<Command> list = {
        {"info",
            HOOP_MSG_NOOP("describe designs as the viewer holds them (one JSON object per file)"),
            runInfo},
        {"price",
            HOOP_MSG_NOOP(
                "price the designs of a folder by their stitch counts (the total.txt report)"),
            runPrice},
        {"summary", HOOP_MSG_NOOP("what the finder reads from design files, and their previews"),
            runSummary},
        {"find", HOOP_MSG_NOOP("search a folder tree for designs, as the finder does"), runFind},
        {"thumbnail", HOOP_MSG_NOOP("draw the file manager's thumbnail of a design (PNG)"),
            runThumbnail},
#ifdef HOOP_HAVE_DRAWING_PROGRAM
        {"render", HOOP_MSG_NOOP("save the high-resolution simulation picture of designs as JPEG"),
            nullptr},
        {"print", HOOP_MSG_NOOP("draw the design sheet of the print window into a PDF file"),
            nullptr},
#endif
    };
    return list;
}

namespace {

void printUsage(std::ostream& s)
{
    s << msg("usage: hoop COMMAND [OPTIONS] FILE...") << "\n\n"
      << msg("Tools for machine-embroidery designs.") << "\n\n"
      << msg("commands:") << "\n";
    for (const Command& c : commands()) {
        s << "  " << c.name << std::string(10 - std::min<std::size_t>(9, c.name.size()), ' ')
          << msg(c.summary) << "\n";
    }
    s << "\n"
      << msg("Formats read, by the extension in any case (the content decides where it is sure):")
      << "\n";
    for (const StitchFormat& format : stitchFormats()) {
        std::string extensions;
        std::string_view list = format.extensions;
        while (!list.empty()) {
            const std::size_t space = list.find(' ');
            extensions += (extensions.empty() ? "." : " .");
            extensions += list.substr(0, space);
            list = space == std::string_view::npos ? std::string_view() : list.substr(space + 1);
        }
        s << "  " << format.name
          << std::string(13 - std::min<std::size_t>(12, format.name.size()), ' ') << format.title
          << " (" << extensions << ")\n";
    }
    s << "  "
      << "emb" << std::string(10, ' ') << msg("Wilcom EMB (.emb): summary, find and thumbnail")
      << "\n";
    s << "\n"
      << msg("'hoop COMMAND --help' explains a command; 'hoop --version' says the version.")
      << "\n";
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
    if (name == "--version" || name == "-V") {
        out << "hoop " << kVersion << "\n";
        return kExitOk;
    }
    for (const Command& c : commands()) {
        if (c.name == name) {
            const std::vector<std::string> rest(args.begin() + 1, args.end());
            return c.run != nullptr ? c.run(rest, out, err)
                                    : execDrawingProgram(c.name, rest, out, err);
        }
    }
    err << "hoop: " << msg("unknown command '%1'", {name}) << "\n";
    printUsage(err);
    return kExitUsage;
}

} // namespace hoop::cli
