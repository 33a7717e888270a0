// Starting a built program with arguments as bytes, as a shell would pass a file named in GBK:
// QProcess takes its arguments as text and cannot. Standard output and error go to files, read
// back when the program has ended.
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace hoop::test {

struct ProgramResult
{
    int exitCode = -1; // -1: did not start, was killed, or did not end in time
    std::string out;
    std::string err;
};

// Runs `program` with `arguments` in `workDir` ("" for this process's) and the environment of
// this process. While it runs, `idle` is called every few milliseconds (a test that answers the
// program processes its events there). Killed after `timeoutMs`.
inline ProgramResult runProgram(const std::string& program,
    const std::vector<std::string>& arguments, const std::string& workDir = {},
    const std::function<void()>& idle = {}, int timeoutMs = 120000)
{
    ProgramResult result;
    char outName[] = "/tmp/hoop-run-outXXXXXX";
    char errName[] = "/tmp/hoop-run-errXXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    ::posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    if (!workDir.empty()) {
        ::posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
    }
    pid_t pid = 0;
    const int spawned
        = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(outFd);
    ::close(errFd);
    if (spawned == 0) {
        const auto deadline
            = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        int status = 0;
        for (;;) {
            const pid_t done = ::waitpid(pid, &status, WNOHANG);
            if (done == pid) {
                result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (done < 0 || std::chrono::steady_clock::now() > deadline) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
            if (idle) {
                idle();
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }
    const auto slurp = [](const char* name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    result.out = slurp(outName);
    result.err = slurp(errName);
    std::remove(outName);
    std::remove(errName);
    return result;
}

} // namespace hoop::test
