// The built `hoop` program as scripts run it: what it loads at start-up, how it hands the
// drawing commands to hoop-draw beside it, and the one language of its texts.
#include "version/Version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sstream>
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

// Every help and a set of errors of `hoop` (readers' texts included) in one language: in a
// Chinese locale no run of English words is left, in an English one no Chinese character.
// Allowed in Chinese: option names, placeholders in capitals, format and brand names, file
// names, paths, JSON keys, lists in brackets and command names.
class HoopLanguage : public ::testing::Test
{
protected:
    fs::path dir = fs::path(::testing::TempDir()) / "hoop-language";

    void SetUp() override
    {
        fs::remove_all(dir);
        fs::create_directories(dir / "home");
        fs::create_directories(dir / "designs");
        fs::copy_file(kStar, dir / "designs" / "Star.dst");
        for (const char* name : {"short.dst", "short.pes", "short.jef", "short.u01", "short.hus"}) {
            std::FILE* f = std::fopen((dir / "designs" / name).c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs("x", f);
            std::fclose(f);
        }
    }

    // What `hoop` writes (out and err) for each run, in the locale `locale`.
    std::string everything(const std::string& locale)
    {
        const std::string designs = (dir / "designs").string();
        const std::string missing = (dir / "missing").string();
        std::vector<std::vector<std::string>> runs
            = {{"--help"}, {"bogus"}, {"info"}, {"info", "--bogus"}, {"info", missing + ".dst"},
                {"price"}, {"price", "--start", "x", designs}, {"price", "--up-to", "1", designs},
                {"price", missing}, {"price", "-o", missing + "/total.txt", designs},
                {"summary", missing + ".emb"}, {"summary", "--codepage", "XYZ", kStar},
                {"find", designs, "--stitches", "x"}, {"find", designs, "--stitches", "1:x"},
                {"find", designs, "--stitches", "5:1"}, {"find", designs, "--width", "a:b"},
                {"find", designs, "--created", "2024-13-01:2024-12-01"}, {"find", missing},
                {"find", designs, "--bogus"}, {"thumbnail", "-s", "0", "a", "b"},
                {"thumbnail", missing + ".dst", (dir / "t.png").string()}};
        for (const char* command :
            {"info", "price", "summary", "find", "thumbnail", "render", "print"}) {
            runs.push_back({command, "--help"});
        }
        for (const char* name : {"short.dst", "short.pes", "short.jef", "short.u01", "short.hus"}) {
            runs.push_back({"info", (dir / "designs" / name).string()});
        }
#ifdef HOOP_DRAW_PROGRAM
        runs.push_back({"render", "--size", "0", "a.dst", "b.jpg"});
        runs.push_back({"render", missing + ".dst", (dir / "r.jpg").string()});
        runs.push_back({"print", kStar});
        runs.push_back({"print", kStar, "-o", (dir / "p.pdf").string(), "--paper", "B9"});
#endif
        std::string all;
        for (std::vector<std::string>& args : runs) {
            args.insert(args.begin(), HOOP_PROGRAM);
            const ProgramRun r
                = run(args, {"LC_ALL=" + locale, "HOOPSCOPE_HOME=" + (dir / "home").string()});
            all += r.out + r.err;
        }
        return all;
    }
};

// Whether `line` holds two or more English words of lower-case letters in a row, after what
// may stay English is taken out: quoted and bracketed text ("file", `hoop summary`, [left,
// top]), option names, paths and file names, words with a capital or a digit, and "hoop" with
// the command after it. Chinese text ends a run.
static bool hasEnglishRun(const std::string& line)
{
    std::string plain;
    char closing = 0;
    for (const char c : line) {
        if (closing != 0) {
            closing = c == closing ? 0 : closing;
            continue;
        }
        if (c == '"' || c == '`' || c == '[') {
            closing = c == '[' ? ']' : c;
            plain += ' ';
            continue;
        }
        // Any byte of a multi-byte character breaks a run of words.
        plain += (static_cast<unsigned char>(c) >= 0x80) ? '|' : c;
    }
    // Runs are counted within the pieces between Chinese characters.
    std::istringstream pieces(plain);
    for (std::string piece; std::getline(pieces, piece, '|');) {
        std::istringstream tokens(piece);
        int run = 0;
        bool afterHoop = false;
        for (std::string token; tokens >> token;) {
            const std::size_t first = token.find_first_not_of("(");
            const std::size_t last = token.find_last_not_of(",.;:)!?");
            const std::string word = first == std::string::npos || last < first
                ? std::string()
                : token.substr(first, last + 1 - first);
            const bool english = word.size() >= 2 && !afterHoop && word != "hoop"
                && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz'") == std::string::npos;
            afterHoop = word == "hoop";
            run = english ? run + 1 : 0;
            if (run >= 2) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(HoopLanguage, ChineseHelpAndMessagesHoldNoEnglishSentences)
{
    const std::string text = everything("zh_CN.UTF-8");
    ASSERT_TRUE(contains(text, "用法：hoop find")) << text;
    ASSERT_TRUE(contains(text, "不是整数")) << text;
    std::istringstream lines(text);
    std::string english;
    for (std::string line; std::getline(lines, line);) {
        if (hasEnglishRun(line)) {
            english += line + "\n";
        }
    }
    EXPECT_TRUE(english.empty()) << "lines with English:\n" << english;
    // The scan itself: English sentences are seen, what may stay English is not.
    EXPECT_TRUE(hasEnglishRun("无法读取 a.dst：file is too short"));
    EXPECT_TRUE(hasEnglishRun("致谢：the sample design"));
    EXPECT_FALSE(hasEnglishRun("用法：hoop find 文件夹 [OPTIONS] --name 文本 \"first\": [x, y]"));
}

TEST_F(HoopLanguage, EnglishHelpAndMessagesHoldNoChinese)
{
    const std::string text = everything("en_US.UTF-8");
    ASSERT_TRUE(contains(text, "usage: hoop find")) << text;
    // The one Chinese text allowed: the price report's own word for an unreadable design,
    // quoted where the help describes the report.
    std::istringstream lines(text);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
        if (const std::size_t at = line.find("(\"无法读取\")"); at != std::string::npos) {
            line.erase(at, std::string("(\"无法读取\")").size());
        }
        // A CJK ideograph: U+4E00 to U+9FFF, E4 B8 80 to E9 BF BF in UTF-8.
        const bool chinese = std::any_of(line.begin(), line.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b >= 0xE4 && b <= 0xE9;
        });
        if (chinese) {
            found += line + "\n";
        }
    }
    EXPECT_TRUE(found.empty()) << found;
}
