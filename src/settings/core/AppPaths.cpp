/*
 * Decides where settings are kept and where data files are searched. fromEnvironment gathers the
 * program's folder and the environment, and the constructor picks one settings folder from them or
 * records why it cannot. The lookups then build on that choice: dataDirs lists the existing
 * folders by priority, and findData returns the first hit. An empty string is how the path methods
 * report that there is nothing.
 */
#include "settings/core/AppPaths.h"

#include "settings/core/FolderTrust.h"
#include "text/Messages.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace hoop {

namespace {

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    // Unset and empty variables become the same, so an empty XDG_CONFIG_HOME falls through to
    // HOME.
    return v != nullptr ? std::string(v) : std::string();
}

bool isDir(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool exists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

// The data folder of an installed tree (bin/ beside share/hoopscope).
std::string installedDataDir(const std::string& programDir)
{
    // For /usr/bin this gives /usr/share/hoopscope, worked out on the text without following
    // links.
    return (fs::path(programDir) / ".." / "share" / "hoopscope").lexically_normal().string();
}

} // namespace

AppPaths AppPaths::fromEnvironment(const std::string& builtDataDir)
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the working folder stands in for the program's.
    const std::string programDir = ec ? fs::current_path(ec).string() : exe.parent_path().string();
    return AppPaths(
        programDir, env("HOOPSCOPE_HOME"), env("XDG_CONFIG_HOME"), userHomeDir(), builtDataDir);
}

AppPaths::AppPaths(std::string programDir, std::string homeOverride, std::string xdgConfigHome,
    std::string home, std::string builtDataDir)
    : programDir_(std::move(programDir))
    , builtDataDir_(std::move(builtDataDir))
{
    std::string candidate;
    if (!homeOverride.empty()) {
        candidate = homeOverride;
    } else if (isDir(programDir_) && !isDir(installedDataDir(programDir_))
        && ::access(programDir_.c_str(), W_OK) == 0 && folderTrustProblem(programDir_).empty()) {
        // A program run from its own writable folder, with no installed data tree beside it, keeps
        // its settings there.
        candidate = programDir_;
    } else if (!xdgConfigHome.empty() || !home.empty()) {
        const std::string base
            = !xdgConfigHome.empty() ? xdgConfigHome : (fs::path(home) / ".config").string();
        candidate = (fs::path(base) / "hoopscope").string();
    } else {
        problem_ = msg("There is no home folder to keep the settings in (HOME is not set and "
                       "the user has no home in the password database).");
        return;
    }
    // A refused candidate is final: the next choice is not tried, userDir_ stays empty and
    // problem_ tells why.
    problem_ = folderTrustProblem(candidate);
    if (problem_.empty()) {
        userDir_ = candidate;
    }
}

std::string AppPaths::privateRuntimeDir(std::string& problem)
{
    std::string base = env("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is ignored, as it would depend on the working folder.
    if (base.empty() || base.front() != '/') {
        const std::string home = userHomeDir();
        if (home.empty()) {
            problem = msg("There is no home folder for the viewer's private runtime folder.");
            return {};
        }
        base = (fs::path(home) / ".cache").string();
    }
    const std::string dir = (fs::path(base) / "hoopscope" / "run").string();
    if (const Status s = makeOwnFolder(dir); !s) {
        problem = s.message;
        return {};
    }
    problem.clear();
    return dir;
}

std::string AppPaths::userFile(std::string_view name) const
{
    return userDir_.empty() ? std::string() : (fs::path(userDir_) / name).string();
}

bool AppPaths::ensureUserDir() const
{
    return !userDir_.empty() && makeOwnFolder(userDir_).isOk();
}

std::vector<std::string> AppPaths::dataDirs() const
{
    std::vector<std::string> dirs;
    auto add = [&](const std::string& d) {
        if (!isDir(d)) {
            return;
        }
        std::error_code ec;
        // Canonical forms are compared so that a link or a second spelling does not list a folder
        // twice; the folder is stored as it was given.
        const std::string canon = fs::weakly_canonical(d, ec).string();
        for (const std::string& known : dirs) {
            if (fs::weakly_canonical(known, ec).string() == canon) {
                return;
            }
        }
        dirs.push_back(d);
    };
    // This order is the search priority: a file in the user's folder hides one of the same name
    // further down.
    add(userDir_);
    add(programDir_);
    add(installedDataDir(programDir_));
    add(builtDataDir_);
    return dirs;
}

std::string AppPaths::findData(std::string_view relative) const
{
    for (const std::string& dir : dataDirs()) {
        const std::string candidate = (fs::path(dir) / relative).string();
        if (exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

std::string AppPaths::program(std::string_view name) const
{
    const std::string candidate = (fs::path(programDir_) / name).string();
    // access checks for the real user id, at the moment of the call.
    return ::access(candidate.c_str(), X_OK) == 0 ? candidate : std::string();
}

} // namespace hoop
