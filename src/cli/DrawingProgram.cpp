#include "cli/DrawingProgram.h"

#include "cli/Args.h"
#include "settings/core/AppPaths.h"
#include "text/Messages.h"
#include "text/SystemError.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <unistd.h>

namespace hoop::cli {

int execDrawingProgram(std::string_view command, const std::vector<std::string>& args,
    std::ostream& out, std::ostream& err)
{
    const AppPaths paths = AppPaths::fromEnvironment();
    const std::string program = paths.program(kDrawingProgram);
    if (program.empty()) {
        err << "hoop: "
            << msg("'%1' is done by %2, which is not installed beside hoop in %3",
                   {command, kDrawingProgram, paths.programDir()})
            << "\n";
        return kExitFailed;
    }
    std::vector<std::string> strings;
    strings.reserve(args.size() + 2);
    strings.push_back(program);
    strings.emplace_back(command);
    strings.insert(strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        argv.push_back(s.data());
    }
    argv.push_back(nullptr);
    out.flush();
    err.flush();
    ::execv(program.c_str(), argv.data());
    err << "hoop: " << msg("cannot start %1: %2", {program, systemErrorText(errno)}) << "\n";
    return kExitFailed;
}

} // namespace hoop::cli
