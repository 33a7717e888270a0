#include "cli/DrawCommands.h"

#include "cli/Args.h"
#include "cli/Commands.h"
#include "text/Messages.h"

#include <ostream>

namespace hoop::cli {

namespace {

struct DrawCommand
{
    std::string_view name;
    CommandFunction run;
};

constexpr DrawCommand kDrawCommands[] = {
    {"render", runRender},
    {"print", runPrint},
};

} // namespace

int runHoopDraw(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (!args.empty()) {
        for (const DrawCommand& c : kDrawCommands) {
            if (c.name == args.front()) {
                return c.run(std::vector<std::string>(args.begin() + 1, args.end()), out, err);
            }
        }
    }
    err << msg("hoop-draw runs the drawing commands of hoop; call them as 'hoop COMMAND'.") << "\n"
        << msg("usage: hoop-draw COMMAND [OPTIONS] FILE...") << "\n\n"
        << msg("commands:");
    for (const DrawCommand& c : kDrawCommands) {
        err << " " << c.name;
    }
    err << "\n";
    return kExitUsage;
}

} // namespace hoop::cli
