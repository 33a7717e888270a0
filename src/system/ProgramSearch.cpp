/*
 * Turns a program name into a file path by walking the folders of PATH in order; the first match
 * wins.
 */
#include "system/ProgramSearch.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace hoop {

// The regular file test is needed because access() with X_OK also succeeds for a folder that may
// be searched.
bool isExecutableFile(const std::string& path)
{
    struct stat st = {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)
        && ::access(path.c_str(), X_OK) == 0;
}

std::string findProgram(const std::string& program)
{
    if (program.empty()) {
        return {};
    }
    // Returned unchecked, so a caller learns from the exec or from isExecutableFile() whether it
    // can run.
    if (program.find('/') != std::string::npos) {
        return program;
    }
    const char* path = std::getenv("PATH");
    const std::string dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = dirs.find(':', start);
        std::string dir
            = dirs.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        // An empty entry means the working folder: "/a::/b" searches "/a", "." and "/b".
        if (dir.empty()) {
            dir = ".";
        }
        const std::string candidate = dir + "/" + program;
        if (isExecutableFile(candidate)) {
            return candidate;
        }
        if (colon == std::string::npos) {
            return {};
        }
        start = colon + 1;
    }
}

} // namespace hoop
