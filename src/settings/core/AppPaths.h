// Where the programs' files are. The one place that builds such paths: the settings file
// (config.ini), the user's own files (company logo, statistics report), and the read-only data
// the project ships (thread charts, fabrics, sample designs).
//
// The user folder is, in this order: $HOOPSCOPE_HOME when set (tests and portable installs);
// the program's own folder when it is writable and fit (a build tree or an unpacked folder, not
// an installed tree: one with <program folder>/../share/hoopscope);
// otherwise $XDG_CONFIG_HOME/hoopscope (default ~/.config/hoopscope, the home folder taken from
// the password database when HOME is unset; never a shared folder). A user folder that another
// user owns or may write to is refused (FolderTrust.h): there is then no user folder at all,
// every user file is "", settings are neither read nor saved, and problem() says why.
// Shipped data is looked up in the user folder, the program folder, the installed data folder
// (<program folder>/../share/hoopscope) and the data folder given at build time, in that order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace hoop {

class AppPaths
{
public:
    // Paths for the running program, read from /proc/self/exe and the environment.
    // `builtDataDir` is the source tree's data folder (empty for none).
    static AppPaths fromEnvironment(const std::string& builtDataDir = {});

    // Explicit paths, for tests. Empty strings stand for unset variables.
    AppPaths(std::string programDir, std::string homeOverride, std::string xdgConfigHome,
        std::string home, std::string builtDataDir);

    // The folder that holds the running programs (the viewer, the finder, the tool).
    const std::string& programDir() const { return programDir_; }

    // The folder of the user's own files; see the class comment. "" when it was refused.
    const std::string& userDir() const { return userDir_; }

    // Why there is no user folder, as a sentence for the program to show; "" when there is.
    const std::string& problem() const { return problem_; }

    // A file in the user folder: config.ini, companylogo.bmp, total.txt; "" without a user
    // folder.
    std::string userFile(std::string_view name) const;
    std::string configFile() const { return userFile("config.ini"); }

    // Creates the user folder (readable by this user only) when it does not exist yet and
    // checks it again; false when there is none, it cannot be made or it is not fit.
    bool ensureUserDir() const;

    // The folders searched for shipped data, existing ones only, without repeats.
    std::vector<std::string> dataDirs() const;

    // The first existing file or folder named `relative` in dataDirs(), or "" when none.
    std::string findData(std::string_view relative) const;

    // A program beside this one (e.g. "hoopfind"), or "" when it is not there.
    std::string program(std::string_view name) const;

    // A folder of this user's own for the viewer's lock and socket, for sessions without a
    // usable runtime folder: $XDG_CACHE_HOME/hoopscope/run (default ~/.cache/hoopscope/run),
    // made readable and writable by this user only and checked as the user folder is. "" with
    // `problem` set when it cannot be made or is not fit.
    static std::string privateRuntimeDir(std::string& problem);

private:
    std::string programDir_;
    std::string userDir_;
    std::string problem_;
    std::string builtDataDir_;
};

} // namespace hoop
