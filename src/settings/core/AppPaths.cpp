#include "settings/core/AppPaths.h"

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

} // namespace

AppPaths AppPaths::fromEnvironment(const std::string& builtDataDir)
{
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    const std::string programDir = ec ? fs::current_path(ec).string() : exe.parent_path().string();
    return AppPaths(programDir, env("HOOPSCOPE_HOME"), env("XDG_CONFIG_HOME"), env("HOME"),
                    builtDataDir);
}

AppPaths::AppPaths(std::string programDir, std::string homeOverride, std::string xdgConfigHome,
                   std::string home, std::string builtDataDir)
    : programDir_(std::move(programDir))
    , builtDataDir_(std::move(builtDataDir))
{
    if (!homeOverride.empty()) {
        userDir_ = homeOverride;
    } else if (isDir(programDir_) && ::access(programDir_.c_str(), W_OK) == 0) {
        userDir_ = programDir_;
    } else {
        const std::string base = !xdgConfigHome.empty() ? xdgConfigHome
            : !home.empty()                            ? (fs::path(home) / ".config").string()
                                                       : std::string("/tmp");
        userDir_ = (fs::path(base) / "hoopscope").string();
    }
}

std::string AppPaths::userFile(std::string_view name) const
{
    return (fs::path(userDir_) / name).string();
}

bool AppPaths::ensureUserDir() const
{
    std::error_code ec;
    fs::create_directories(userDir_, ec);
    return isDir(userDir_);
}

std::vector<std::string> AppPaths::dataDirs() const
{
    std::vector<std::string> dirs;
    auto add = [&](const std::string& d) {
        if (!isDir(d)) {
            return;
        }
        std::error_code ec;
        const std::string canon = fs::weakly_canonical(d, ec).string();
        for (const std::string& known : dirs) {
            if (fs::weakly_canonical(known, ec).string() == canon) {
                return;
            }
        }
        dirs.push_back(d);
    };
    add(userDir_);
    add(programDir_);
    add((fs::path(programDir_) / ".." / "share" / "hoopscope").lexically_normal().string());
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
    return ::access(candidate.c_str(), X_OK) == 0 ? candidate : std::string();
}

} // namespace hoop
