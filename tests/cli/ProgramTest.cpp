// The built `hoop` program as scripts run it: what it loads at start-up, and how it hands the
// drawing commands to hoop-draw beside it.
#include "version/Version.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct ProgramRun
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

// Runs `args` (no shell) with `extraEnv` added to the environment; stderr is read after stdout,
// so the program's messages must stay small.
ProgramRun run(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {})
{
    std::vector<std::string> envStrings(extraEnv);
    for (char** e = environ; *e != nullptr; ++e) {
        envStrings.emplace_back(*e);
    }
    std::vector<char*> env;
    for (std::string& e : envStrings) {
        env.push_back(e.data());
    }
    env.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    int out[2];
    int err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    ProgramRun r;
    r.out = readAll(out[0]);
    r.err = readAll(err[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        r.status = WEXITSTATUS(status);
    }
    return r;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

const std::string kStar = HOOP_TEST_DATA "/Star.DST";

// The dynamic loader lists what a program loads at start-up instead of running it.
TEST(HoopProgram, StartsWithoutQtOrOpenGl)
{
    const ProgramRun r = run({HOOP_PROGRAM}, {"LD_TRACE_LOADED_OBJECTS=1"});
    ASSERT_TRUE(contains(r.out, "libc.so")) << r.out << r.err;
    for (const char* library : {"libQt6", "libGL", "libEGL", "libjpeg", "libdbus"}) {
        EXPECT_FALSE(contains(r.out, library)) << library << " is loaded:\n" << r.out;
    }
#ifdef HOOP_DRAW_PROGRAM
    // The same check sees Qt where it is linked.
    EXPECT_TRUE(contains(run({HOOP_DRAW_PROGRAM}, {"LD_TRACE_LOADED_OBJECTS=1"}).out, "libQt6Gui"));
#endif
}

TEST(HoopProgram, CommandsThatDoNotDrawRunOnTheirOwn)
{
    const fs::path dir = fs::path(::testing::TempDir()) / "hoop-alone";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path alone = dir / "hoop";
    fs::copy_file(HOOP_PROGRAM, alone);
    for (const char* command : {"info", "summary"}) {
        const ProgramRun r = run({alone.string(), command, kStar});
        EXPECT_EQ(r.status, 0) << command << ": " << r.err;
        EXPECT_TRUE(contains(r.out, "\"stitches\": 256")) << command << ": " << r.out;
    }
    const ProgramRun priced = run({alone.string(), "price", "--codepage", "GBK", HOOP_TEST_DATA});
    EXPECT_EQ(priced.status, 0) << priced.err;
    EXPECT_TRUE(contains(priced.out, "2564           0              0.00 ")) << priced.out;
#ifdef HOOP_DRAW_PROGRAM
    // Without hoop-draw beside it, a drawing command says what is missing.
    const ProgramRun r = run({alone.string(), "render", kStar, (dir / "Star.jpg").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.err, "hoop-draw")) << r.err;
    EXPECT_TRUE(contains(r.err, dir.string())) << r.err;
    EXPECT_FALSE(fs::exists(dir / "Star.jpg"));
#endif
}

// The version the About window shows too (both from version/Version.h), and on stdout so
// scripts can compare it.
TEST(HoopProgram, VersionIsTheBuildsOne)
{
    for (const char* option : {"--version", "-V"}) {
        const ProgramRun r = run({HOOP_PROGRAM, option});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, std::string("hoop ") + hoop::kVersion + "\n");
    }
}

#ifdef HOOP_DRAW_PROGRAM
TEST(HoopProgram, DrawingCommandsRunInHoopDraw)
{
    const ProgramRun help = run({HOOP_PROGRAM, "--help"});
    EXPECT_TRUE(contains(help.out, "  render    save the high-resolution")) << help.out;
    const ProgramRun render = run({HOOP_PROGRAM, "render", "--help"});
    EXPECT_EQ(render.status, 0) << render.err;
    EXPECT_TRUE(contains(render.out, "usage: hoop render")) << render.out;
    const ProgramRun wrong = run({HOOP_PROGRAM, "render", "--size", "0", "a.dst", "b.jpg"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(contains(wrong.err, "hoop render: --size")) << wrong.err;
}
#endif

} // namespace
