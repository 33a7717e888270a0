/*
 * Checks which bitmaps are offered as fabrics when several data folders are searched. The tests
 * lay out files in a temporary tree, pass its folders to listFabricFiles in order of precedence,
 * and look names up in the resulting list with findFabric and isListedFabric. Names are compared
 * as sets, because a folder may list its files in any order.
 */
#include "settings/core/FabricFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using namespace hoop;

namespace {

struct TempDir
{
    fs::path path = fs::temp_directory_path() / ("hoop-fabrics-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left. The folder itself is
    // created later, by touch or by the test.
    TempDir() { fs::remove_all(path); }
    ~TempDir() { fs::remove_all(path); }
    void touch(const fs::path& relative) const
    {
        fs::create_directories((path / relative).parent_path());
        std::ofstream(path / relative) << "x";
    }
};

std::set<std::string> names(const FabricListing& listing)
{
    std::set<std::string> out;
    for (const FabricFile& f : listing.files) {
        out.insert(f.name);
    }
    return out;
}

} // namespace

TEST(FabricFiles, BitmapsOfEveryDataFolderEarlierFoldersWinning)
{
    TempDir tmp;
    tmp.touch("user/Fabrics/linen.bmp");
    tmp.touch("user/Fabrics/Mine.BMP"); // the extension in any case
    tmp.touch("user/Fabrics/notes.txt");
    tmp.touch("user/Fabrics/.bmp"); // no name
    tmp.touch("user/Fabrics/...bmp"); // would be ".."
    fs::create_directories(tmp.path / "user/Fabrics/folder.bmp");
    tmp.touch("shipped/Fabrics/linen.bmp");
    tmp.touch("shipped/Fabrics/denim.bmp");
    fs::create_symlink(tmp.path / "shipped/Fabrics/denim.bmp", tmp.path / "user/Fabrics/link.bmp");

    const FabricListing listing = listFabricFiles({(tmp.path / "user").string(),
        (tmp.path / "missing").string(), (tmp.path / "shipped").string()});
    // linen is in both folders but is listed once, with the user's path. The link counts under its
    // own name, while folder.bmp is left out because it is a folder. The missing folder in the
    // middle does not stop the search.
    EXPECT_EQ(names(listing), (std::set<std::string>{"linen", "Mine", "link", "denim"}));
    EXPECT_FALSE(listing.truncated);
    const FabricFile* linen = findFabric("linen", listing.files);
    ASSERT_NE(linen, nullptr);
    EXPECT_EQ(linen->path, (tmp.path / "user/Fabrics/linen.bmp").string());
    // The user's folder comes first, whatever order each folder lists its files in.
    EXPECT_EQ(listing.files.back().name, "denim");

    for (const char* name : {"linen", "denim", "Mine"}) {
        EXPECT_TRUE(isListedFabric(name, listing.files)) << name;
    }
    for (const char* name : {"", "mine", "..", "../Fabrics/linen", "Fabrics/linen", "notes"}) {
        EXPECT_FALSE(isListedFabric(name, listing.files)) << name;
    }
}

TEST(FabricFiles, AFolderOfThousandsIsCut)
{
    TempDir tmp;
    fs::create_directories(tmp.path / "Fabrics");
    // Three files over the limit, so the list must stop at exactly kMaxFabrics and say that it was
    // cut.
    for (std::size_t i = 0; i < kMaxFabrics + 3; ++i) {
        std::ofstream(tmp.path / "Fabrics" / (std::to_string(i) + ".bmp"));
    }
    const FabricListing listing = listFabricFiles({tmp.path.string()});
    EXPECT_EQ(listing.files.size(), kMaxFabrics);
    EXPECT_TRUE(listing.truncated);
}
