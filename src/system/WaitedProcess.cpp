#include "system/WaitedProcess.h"

#include "system/ProgramSearch.h"
#include "text/Messages.h"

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

constexpr std::size_t kKeptErrorBytes = 4096;

Status failure(const std::string& program, const std::string& why)
{
    return Status::error(Status::Code::Unreadable, msg("%1 failed: %2", {program, why}));
}

// The last non-empty line of what a program wrote to standard error, trimmed.
std::string lastLine(const std::string& text)
{
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (end == std::string::npos) {
        return {};
    }
    const std::size_t begin = text.rfind('\n', end);
    return text.substr(begin == std::string::npos ? 0 : begin + 1,
        end + 1 - (begin == std::string::npos ? 0 : begin + 1));
}

} // namespace

Status runAndWait(
    const std::string& program, const std::vector<std::string>& arguments, int timeoutMs)
{
    const std::string file = findProgram(program);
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
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        return failure(program, std::strerror(errno));
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, file.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(errPipe[1]);
    if (spawned != 0) {
        ::close(errPipe[0]);
        return failure(program, std::strerror(spawned));
    }

    // Read standard error until the program closes it (keeping only its start), or time out.
    std::string errors;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p = {errPipe[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        char buffer[1024];
        const ssize_t n = ::read(errPipe[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break; // closed: the program has ended (or closed its error output)
        }
        if (errors.size() < kKeptErrorBytes) {
            errors.append(
                buffer, std::min(static_cast<std::size_t>(n), kKeptErrorBytes - errors.size()));
        }
    }
    ::close(errPipe[0]);
    // The program may close its error output and run on: wait for it until the deadline.
    int status = 0;
    while (!timedOut) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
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
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    }
    if (timedOut) {
        return failure(program, msg("it did not finish in time and was stopped"));
    }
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
