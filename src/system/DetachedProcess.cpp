/*
 * Starts a program by forking twice and lets the grandchild run it. The path search and the
 * argument array are finished before the first fork, and a close-on-exec pipe tells the caller how
 * the exec went. The caller first reaps the short-lived middle process, then reads the pipe: an
 * errno value means the start failed, end of file means the program is running.
 */
#include "system/DetachedProcess.h"

#include "system/ProgramSearch.h"
#include "text/Messages.h"
#include "text/SystemError.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace hoop {

namespace {

// A write may take only part of the data or be interrupted by a signal, so this repeats until all
// bytes are out; it gives up on any other error.
bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

Status startDetached(const std::string& program, const std::vector<std::string>& arguments)
{
    const std::string file = findProgram(program);
    if (program.empty() || file.empty()) {
        return Status::error(
            Status::Code::NotFound, msg("cannot start %1: %2", {program, msg("no such program")}));
    }
    // Everything the child needs is made before the fork: after it, in a process with other
    // threads, only async-signal-safe calls are allowed.
    std::vector<char*> argv;
    // Two more than the arguments: the program name in front and the null pointer that ends the
    // array for execv.
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    // The grandchild reports a failed exec through this pipe; a successful one closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        return Status::error(Status::Code::Unreadable,
            msg("cannot start %1: %2", {program, systemErrorText(errno)}));
    }
    const pid_t child = ::fork();
    if (child < 0) {
        // Saved first, because the closes below may change errno.
        const int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        return Status::error(
            Status::Code::Unreadable, msg("cannot start %1: %2", {program, systemErrorText(e)}));
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            // The signal mask and ignored signals survive an exec, so the new program would
            // otherwise inherit this process's blocked signals and SIGPIPE setting.
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            ::execv(file.c_str(), argv.data());
            const int e = errno;
            writeAll(report[1], &e, sizeof e);
            ::_exit(127);
        }
        // A failed second fork goes through the same pipe, so the caller sees it like a failed
        // exec.
        if (grandchild < 0) {
            const int e = errno;
            writeAll(report[1], &e, sizeof e);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    int childErrno = 0;
    ssize_t n = 0;
    do {
        n = ::read(report[0], &childErrno, sizeof childErrno);
    } while (n < 0 && errno == EINTR);
    ::close(report[0]);
    // No bytes means the exec closed the last write end, which is success.
    if (n == static_cast<ssize_t>(sizeof childErrno)) {
        return Status::error(
            childErrno == ENOENT ? Status::Code::NotFound : Status::Code::Unreadable,
            msg("cannot start %1: %2", {program, systemErrorText(childErrno)}));
    }
    return Status::ok();
}

} // namespace hoop
