/*
 * Checks where the program keeps the user's files, where it finds shipped data and which folders
 * it refuses. Each test builds a small tree under the system's temporary folder, with the process
 * id in its name so that parallel runs stay apart, and hands the candidate folders to AppPaths as
 * plain strings. Only the home and runtime folder tests go through the environment, which
 * ScopedEnv puts back. A refused or missing folder shows as an empty string, with the reason in a
 * problem text.
 */
#include "settings/core/AppPaths.h"
#include "settings/core/FolderTrust.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;
using hoop::AppPaths;

TEST(AppPaths, UserFolderFollowsOverrideThenProgramFolderThenXdg)
{
    const fs::path tmp = fs::temp_directory_path() / ("hoop-paths-" + std::to_string(::getpid()));
    fs::create_directories(tmp / "bin");
    // An installed tree: its writable bin folder is not where the user's files go.
    fs::create_directories(tmp / "prefix" / "bin");
    fs::create_directories(tmp / "prefix" / "share" / "hoopscope");
    struct Case
    {
        std::string programDir, homeOverride, xdg, home, expected;
    };
    // The first usable candidate wins: the override, then the program folder, then xdg, then
    // .config under home. Both bin folders are writable, but prefix/bin has share/hoopscope beside
    // it, which marks an installed tree, so its row goes on to /xdg/hoopscope. The override is
    // taken as it stands, without a hoopscope folder added.
    const Case cases[] = {
        {(tmp / "bin").string(), "/custom/home", "/xdg", "/home/u", "/custom/home"},
        {(tmp / "bin").string(), "", "/xdg", "/home/u", (tmp / "bin").string()},
        {"/no/such/folder", "", "/xdg", "/home/u", "/xdg/hoopscope"},
        {"/no/such/folder", "", "", "/home/u", "/home/u/.config/hoopscope"},
        {(tmp / "prefix" / "bin").string(), "", "/xdg", "/home/u", "/xdg/hoopscope"},
    };
    for (const Case& c : cases) {
        const AppPaths paths(c.programDir, c.homeOverride, c.xdg, c.home, "");
        EXPECT_EQ(paths.userDir(), c.expected);
        EXPECT_EQ(paths.configFile(), c.expected + "/config.ini");
    }
    fs::remove_all(tmp);
}

TEST(AppPaths, ShippedDataIsFoundInOrder)
{
    const fs::path tmp = fs::temp_directory_path() / ("hoop-data-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "home");
    fs::create_directories(tmp / "prefix" / "bin");
    fs::create_directories(tmp / "prefix" / "share" / "hoopscope" / "Fabrics");
    fs::create_directories(tmp / "src" / "Fabrics");
    std::ofstream(tmp / "src" / "only-in-source.txt") << "x";
    // Fabrics is in both the shared folder and the source folder, so the first lookup shows that
    // the shared one wins. The home folder exists but holds neither item, and the search has to go
    // past it.
    const AppPaths paths(
        (tmp / "prefix" / "bin").string(), (tmp / "home").string(), "", "", (tmp / "src").string());
    EXPECT_EQ(
        paths.findData("Fabrics"), (tmp / "prefix" / "share" / "hoopscope" / "Fabrics").string());
    EXPECT_EQ(paths.findData("only-in-source.txt"), (tmp / "src" / "only-in-source.txt").string());
    EXPECT_EQ(paths.findData("missing.txt"), "");
    EXPECT_EQ(paths.dataDirs().size(), 4u);
    fs::remove_all(tmp);
}

namespace {

// Sets (or with nullptr unsets) an environment variable for the life of the object.
class ScopedEnv
{
public:
    // The old value is copied, because the pointer from getenv may become invalid once the
    // variable changes. The optional tells a variable that was unset from one that was set but
    // empty, so each is restored as it was.
    ScopedEnv(const char* name, const char* value)
        : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value != nullptr ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

} // namespace

TEST(AppPaths, WithoutHomeTheSettingsAreNeverInASharedFolder)
{
    {
        // HOME is unset only inside this block. The home folder must then come from the password
        // entry of the effective user.
        const ScopedEnv home("HOME", nullptr);
        const std::string fromPasswd = hoop::userHomeDir();
        const struct passwd* entry = ::getpwuid(::geteuid());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(fromPasswd, entry->pw_dir);
    }
    // No home at all: no user folder, rather than one in /tmp that anyone could prepare.
    const AppPaths nowhere("/no/such/folder", "", "", "", "");
    EXPECT_EQ(nowhere.userDir(), "");
    // An empty user folder must give an empty path here, not "/config.ini" in the root folder.
    EXPECT_EQ(nowhere.configFile(), "");
    EXPECT_FALSE(nowhere.ensureUserDir());
    EXPECT_NE(nowhere.problem().find("home folder"), std::string::npos) << nowhere.problem();
}

TEST(AppPaths, RefusesAFolderThatOthersMayWriteOrThatBelongsToAnotherUser)
{
    const fs::path tmp = fs::temp_directory_path() / ("hoop-trust-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "open");
    fs::create_directories(tmp / "bin");
    std::ofstream(tmp / "open" / "config.ini") << "[general]\neditor=/tmp/planted\n";
    // Set explicitly, because the umask takes bits away from a newly created folder.
    fs::permissions(tmp / "open", fs::perms::all); // 0777, as a shared folder
    fs::permissions(tmp / "bin", fs::perms::all);

    // A refused override is an error and does not fall back to /home/u, since the user asked for
    // that folder by name. The program folder below is only a default, so there the search goes
    // on.
    const AppPaths planted((tmp / "bin").string(), (tmp / "open").string(), "", "/home/u", "");
    EXPECT_EQ(planted.userDir(), "");
    EXPECT_EQ(planted.configFile(), "");
    EXPECT_NE(planted.problem().find("Other users may write"), std::string::npos)
        << planted.problem();
    EXPECT_NE(planted.problem().find((tmp / "open").string()), std::string::npos);

    // A program folder others may write to is simply not used for the settings.
    const AppPaths sharedProgram((tmp / "bin").string(), "", "", "/home/u", "");
    EXPECT_EQ(sharedProgram.userDir(), "/home/u/.config/hoopscope");
    EXPECT_EQ(sharedProgram.problem(), "");

    if (::geteuid() == 0) { // only root can give a folder away
        fs::create_directories(tmp / "theirs");
        ASSERT_EQ(::chown((tmp / "theirs").c_str(), 65534, 65534), 0);
        const AppPaths theirs("/no/such/folder", (tmp / "theirs").string(), "", "", "");
        EXPECT_EQ(theirs.userDir(), "");
        EXPECT_NE(theirs.problem().find("belongs to another user"), std::string::npos)
            << theirs.problem();
    }
    fs::remove_all(tmp);
}

TEST(AppPaths, ThePrivateRuntimeFolderIsTheUsersAlone)
{
    const fs::path tmp = fs::temp_directory_path() / ("hoop-run-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp);
    const ScopedEnv cache("XDG_CACHE_HOME", tmp.c_str());
    std::string problem;
    const std::string dir = AppPaths::privateRuntimeDir(problem);
    EXPECT_EQ(dir, (tmp / "hoopscope" / "run").string()) << problem;
    struct stat st
    {
    };
    ASSERT_EQ(::stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // One that someone opened up is refused, not used.
    fs::permissions(dir, fs::perms::all);
    // The folder is refused as it is; its permissions are not quietly set back to 0700.
    EXPECT_EQ(AppPaths::privateRuntimeDir(problem), "");
    EXPECT_NE(problem.find("Other users may write"), std::string::npos) << problem;
    fs::remove_all(tmp);
}
