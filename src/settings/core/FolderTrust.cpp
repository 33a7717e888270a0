/*
 * Decides whether a folder may hold the user's files, creates such a folder, and finds the home
 * folder. Making a folder ends with the same check that callers can run by themselves, so one that
 * already existed has to pass it too. The check answers in text, and empty text means fit.
 */
#include "settings/core/FolderTrust.h"

#include "text/Messages.h"
#include "text/SystemError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace hoop {

std::string folderTrustProblem(const std::string& path)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0) {
        return errno == ENOENT
            ? std::string()
            : msg("The folder %1 cannot be checked: %2", {path, systemErrorText(errno)});
    }
    if (!S_ISDIR(st.st_mode)) {
        return msg("%1 is not a folder.", {path});
    }
    if (st.st_uid != ::geteuid() && st.st_uid != 0) {
        return msg("The folder %1 belongs to another user.", {path});
    }
    // A folder of mode 0775 passes when its group is the effective group of the process; 0777 is
    // refused whatever the group.
    if ((st.st_mode & S_IWOTH) != 0 || ((st.st_mode & S_IWGRP) != 0 && st.st_gid != ::getegid())) {
        return msg("Other users may write to the folder %1.", {path});
    }
    return {};
}

Status makeOwnFolder(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) {
        fs::create_directories(parent, ec);
    }
    // An error from making the parents is not looked at above, because mkdir then fails as well
    // and reports it. An entry that already exists goes on to the check, which turns down a plain
    // file.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return Status::error(Status::Code::WriteFailed,
            msg("cannot make the folder %1: %2", {path, systemErrorText(errno)}));
    }
    if (std::string problem = folderTrustProblem(path); !problem.empty()) {
        return Status::error(Status::Code::Unreadable, problem);
    }
    return Status::ok();
}

std::string userHomeDir()
{
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    struct passwd entry
    {
    };
    struct passwd* found = nullptr;
    // ERANGE means the buffer was too small: from 16384 bytes it doubles at most six times, to 1
    // MiB.
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE
        && buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] != '/') {
        return {};
    }
    return found->pw_dir;
}

} // namespace hoop
