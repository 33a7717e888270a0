/*
 * Runs a program with posix_spawn and waits for it under one deadline that covers both reading its
 * output and its exit. Pipes carry standard error and, if asked for, standard output; a poll loop
 * empties them so that the program cannot block on a full pipe. After that the process is polled
 * for its exit, or killed when time is up. The exit status and the last line of the error output
 * then decide the returned Status.
 */
#include "system/WaitedProcess.h"

#include "system/ProgramSearch.h"
#include "text/Messages.h"
#include "text/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace hoop {

namespace {

// Further error output is still read but dropped, so a failure message quotes the last line within
// these first bytes.
constexpr std::size_t kKeptErrorBytes = 4096;

Status failure(const std::string& program, const std::string& why)
{
    return Status::error(Status::Code::Unreadable, msg("%1 failed: %2", {program, why}));
}

// The last non-empty line of what a program wrote to standard error, trimmed.
std::string lastLine(const std::string& text)
{
    // For "warn\nbad type\n" the last visible character is at 12 and the line break before it at
    // 4, so 8 characters from 5 are returned: "bad type".
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) {
        return {};
    }
    const std::size_t begin = text.rfind('\n', end);
    return text.substr(begin == std::string::npos ? 0 : begin + 1,
        end + 1 - (begin == std::string::npos ? 0 : begin + 1));
}

// This process's environment with `overrides` ("NAME=value") put in place of the same names.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides)
{
    std::vector<std::string> out(overrides);
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        // The '=' stays part of the name, so an override of "LANG=" does not also remove
        // "LANGUAGE=".
        const std::string name = entry.substr(0, entry.find('=') + 1);
        const bool replaced = std::any_of(overrides.begin(), overrides.end(),
            [&](const std::string& o) { return o.compare(0, name.size(), name) == 0; });
        if (!replaced) {
            out.push_back(entry);
        }
    }
    return out;
}

// Appends what `fd` has to `kept` up to `limit` bytes; false at its end (or on an error).
bool drain(int fd, std::string& kept, std::size_t limit)
{
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        // With 4000 bytes kept and a limit of 4096, a read of 1024 adds 96. Text already in `kept`
        // counts towards the limit.
        if (kept.size() < limit) {
            kept.append(buffer, std::min(static_cast<std::size_t>(n), limit - kept.size()));
        }
        // One successful read per call: the pipe is blocking, and a second read could wait past
        // the caller's deadline. The caller polls again instead.
        return true;
    }
}

} // namespace

Status runAndWait(const std::string& program, const std::vector<std::string>& arguments,
    int timeoutMs, std::string* output, const std::vector<std::string>& environment)
{
    const std::string file = findProgram(program);
    // findProgram() returns a name with a '/' unchecked, so the file is tested here before
    // anything is created.
    if (file.empty() || !isExecutableFile(file)) {
        return Status::error(
            Status::Code::NotFound, msg("cannot start %1: %2", {program, msg("no such program")}));
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);

    int errPipe[2];
    // Close-on-exec keeps the original pipe ends out of the program; the copies that dup2 makes on
    // descriptors 1 and 2 stay open there.
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        return failure(program, systemErrorText(errno));
    }
    int outPipe[2] = {-1, -1};
    if (output != nullptr && ::pipe2(outPipe, O_CLOEXEC) != 0) {
        const int e = errno;
        ::close(errPipe[0]);
        ::close(errPipe[1]);
        return failure(program, systemErrorText(e));
    }
    // `env` owns the strings that `envp` points into, so it must stay unchanged until the spawn is
    // done.
    std::vector<std::string> env = environmentWith(environment);
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    // These actions run in the new process in the order they are added: input from /dev/null, then
    // output, then error output.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output != nullptr) {
        ::posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    } else {
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    ::posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned
        = ::posix_spawn(&pid, file.c_str(), &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(errPipe[1]);
    // This process must drop its write ends, or the reads below would never see end of file.
    if (output != nullptr) {
        ::close(outPipe[1]);
    }
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
        ::close(errPipe[0]);
        if (output != nullptr) {
            ::close(outPipe[0]);
        }
        return failure(program, systemErrorText(spawned));
    }

    // Read its outputs until the program closes them (keeping only their start), or time out.
    std::string errors;
    // The steady clock keeps the limit right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool timedOut = false;
    bool errOpen = true;
    bool outOpen = output != nullptr;
    while (errOpen || outOpen) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now())
                              .count();
        // `left` is cut to whole milliseconds, so less than one millisecond remaining counts as
        // timed out.
        if (left <= 0) {
            timedOut = true;
            break;
        }
        // poll() skips a negative descriptor, which lets a closed or unused pipe keep its place in
        // the array.
        pollfd p[2]
            = {{errOpen ? errPipe[0] : -1, POLLIN, 0}, {outOpen ? outPipe[0] : -1, POLLIN, 0}};
        const int ready = ::poll(p, 2, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        // A hang-up must lead to a read too, since only the read returning 0 marks the pipe as
        // finished.
        if (errOpen && (p[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            errOpen = drain(errPipe[0], errors, kKeptErrorBytes);
        }
        if (outOpen && (p[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            outOpen = drain(outPipe[0], *output, kMaxOutputBytes);
        }
    }
    if (output != nullptr) {
        ::close(outPipe[0]);
    }
    ::close(errPipe[0]);
    // The program may close its error output and run on: wait for it until the deadline.
    int status = 0;
    while (!timedOut) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        // A result of 0 means it is still running; the loop then sleeps 2 ms and asks again.
        if (done == pid || (done < 0 && errno != EINTR)) {
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            timedOut = true;
            break;
        }
        ::usleep(2000);
    }
    if (timedOut) {
        ::kill(pid, SIGKILL);
        // The killed process still has to be reaped, or it would remain as a zombie.
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    }
    if (timedOut) {
        return failure(program, msg("it did not finish in time and was stopped"));
    }
    // Checked before the exit status, which is meaningful only for a program that exited by
    // itself.
    if (WIFSIGNALED(status)) {
        return failure(
            program, msg("it was ended by signal %1", {std::to_string(WTERMSIG(status))}));
    }
    if (WEXITSTATUS(status) != 0) {
        const std::string line = lastLine(errors);
        return failure(program,
            line.empty() ? msg("exit status %1", {std::to_string(WEXITSTATUS(status))})
                         : msg("exit status %1 (%2)", {std::to_string(WEXITSTATUS(status)), line}));
    }
    return Status::ok();
}

} // namespace hoop
