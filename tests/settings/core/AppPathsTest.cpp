#include "settings/core/AppPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using hoop::AppPaths;

TEST(AppPaths, UserFolderFollowsOverrideThenProgramFolderThenXdg)
{
    const fs::path tmp = fs::temp_directory_path() / ("hoop-paths-" + std::to_string(::getpid()));
    fs::create_directories(tmp / "bin");
    struct Case {
        std::string programDir, homeOverride, xdg, home, expected;
    };
    const Case cases[] = {
        {(tmp / "bin").string(), "/custom/home", "/xdg", "/home/u", "/custom/home"},
        {(tmp / "bin").string(), "", "/xdg", "/home/u", (tmp / "bin").string()},
        {"/no/such/folder", "", "/xdg", "/home/u", "/xdg/hoopscope"},
        {"/no/such/folder", "", "", "/home/u", "/home/u/.config/hoopscope"},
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
    const AppPaths paths((tmp / "prefix" / "bin").string(), (tmp / "home").string(), "", "",
                         (tmp / "src").string());
    EXPECT_EQ(paths.findData("Fabrics"), (tmp / "prefix" / "share" / "hoopscope" / "Fabrics").string());
    EXPECT_EQ(paths.findData("only-in-source.txt"), (tmp / "src" / "only-in-source.txt").string());
    EXPECT_EQ(paths.findData("missing.txt"), "");
    EXPECT_EQ(paths.dataDirs().size(), 4u);
    fs::remove_all(tmp);
}
