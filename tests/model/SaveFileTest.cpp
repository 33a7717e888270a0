// Writing files on a full disk, through links and over things that are not files: the old
// file survives every failure, and the failure is said.
#include "model/SaveFile.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using hoop::SaveFile;
using hoop::Status;
using hoop::test::FullDisk;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder for one test.
fs::path freshFolder(const std::string& name)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("savefile-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<std::string> entries(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveFile, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    ASSERT_TRUE(FullDisk::shimLoaded()) << "run through ctest: the full-disk shim is preloaded";
    const std::string big(200 * 1024, 'n'); // beyond the write buffer: written as it comes
    const struct
    {
        const char* name;
        FullDisk::At at;
        long long free;
        std::string content;
        const char* reason;
    } cases[] = {
        {"no_room", FullDisk::At::Write, 0, "new", "No space left on device"},
        {"fills_up_midway", FullDisk::At::Write, 1000, big, "No space left on device"},
        {"fails_at_flush", FullDisk::At::Sync, 0, "new", "No space left on device"},
        {"fails_at_close", FullDisk::At::Close, 0, big, "Input/output error"},
    };
    for (const auto& c : cases) {
        const fs::path dir = freshFolder(c.name);
        const fs::path target = dir / "picture.jpg";
        writeAll(target, "the good old picture");
        Status s;
        {
            FullDisk full(dir.string(), c.free, c.at);
            s = hoop::saveFile(target.string(), c.content);
        }
        EXPECT_EQ(s.code, Status::Code::WriteFailed) << c.name;
        EXPECT_NE(s.message.find(target.string()), std::string::npos) << s.message;
        EXPECT_NE(s.message.find(c.reason), std::string::npos) << c.name << ": " << s.message;
        EXPECT_EQ(readAll(target), "the good old picture") << c.name;
        EXPECT_EQ(entries(dir), std::vector<std::string>{"picture.jpg"}) << c.name;
    }
}

TEST(SaveFile, ReplacesTheFileKeepingItsPermissions)
{
    const fs::path dir = freshFolder("replace");
    const fs::path target = dir / "config.ini";
    writeAll(target, "old");
    ::chmod(target.c_str(), 0640);
    SaveFile file(target.string());
    file.write(std::string_view("[general]\n"));
    file.write(std::string(100'000, 'x')); // pieces of any size, in order
    file.write(std::string_view("\n"));
    ASSERT_TRUE(file.commit());
    EXPECT_EQ(readAll(target), "[general]\n" + std::string(100'000, 'x') + "\n");
    struct stat st
    {
    };
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(dir), std::vector<std::string>{"config.ini"});

    // A new file gets 0666 less the umask, as any file the user makes.
    const mode_t old = ::umask(027);
    ASSERT_TRUE(hoop::saveFile((dir / "new.txt").string(), std::string_view("n")));
    ::umask(old);
    ASSERT_EQ(::stat((dir / "new.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(SaveFile, WritesThroughSymbolicLinks)
{
    const fs::path dir = freshFolder("links");
    fs::create_directories(dir / "real");
    writeAll(dir / "real" / "config.ini", "old");
    fs::create_symlink("real/config.ini", dir / "middle.ini"); // relative to the link's folder
    fs::create_symlink(dir / "middle.ini", dir / "config.ini");
    fs::create_symlink("real/missing.ini", dir / "dangling.ini");

    ASSERT_TRUE(hoop::saveFile((dir / "config.ini").string(), std::string_view("new")));
    EXPECT_TRUE(fs::is_symlink(dir / "config.ini"));
    EXPECT_TRUE(fs::is_symlink(dir / "middle.ini"));
    EXPECT_EQ(readAll(dir / "real" / "config.ini"), "new");

    ASSERT_TRUE(hoop::saveFile((dir / "dangling.ini").string(), std::string_view("made")));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.ini"));
    EXPECT_EQ(readAll(dir / "real" / "missing.ini"), "made");

    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    const Status loop = hoop::saveFile((dir / "loop-a").string(), std::string_view("x"));
    EXPECT_EQ(loop.code, Status::Code::WriteFailed);
    EXPECT_TRUE(fs::is_symlink(dir / "loop-a"));
}

TEST(SaveFile, RefusesToReplaceWhatIsNotARegularFile)
{
    const fs::path dir = freshFolder("not_files");
    fs::create_directories(dir / "folder.jpg");
    ASSERT_EQ(::mkfifo((dir / "pipe.jpg").c_str(), 0600), 0);
    for (const char* name : {"folder.jpg", "pipe.jpg"}) {
        const Status s = hoop::saveFile((dir / name).string(), std::string_view("x"));
        EXPECT_EQ(s.code, Status::Code::WriteFailed) << name;
        EXPECT_NE(s.message.find("not a regular file"), std::string::npos) << s.message;
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder.jpg"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.jpg"));
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"folder.jpg", "pipe.jpg"}));

    const Status noFolder
        = hoop::saveFile((dir / "no" / "such.jpg").string(), std::string_view("x"));
    EXPECT_NE(noFolder.message.find("No such file or directory"), std::string::npos)
        << noFolder.message;
}

TEST(SaveFile, AnUncommittedFileLeavesNothingBehind)
{
    const fs::path dir = freshFolder("uncommitted");
    writeAll(dir / "total.txt", "old");
    {
        SaveFile file((dir / "total.txt").string());
        file.write(std::string(300'000, 'y'));
    }
    SaveFile cancelled((dir / "total.txt").string());
    cancelled.write(std::string_view("z"));
    cancelled.cancel();
    EXPECT_FALSE(cancelled.commit());
    EXPECT_EQ(readAll(dir / "total.txt"), "old");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"total.txt"});
}

// A link another user planted in a folder like /tmp must not turn our write onto our own file;
// links of our own, and of the folder's owner, are followed as before.
TEST(SaveFile, RefusesLinksOthersPlantedInASharedFolder)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "needs root to give a link to another user";
    }
    constexpr uid_t kOther = 65534; // nobody
    const fs::path dir = freshFolder("sticky");
    const fs::path shared = dir / "shared";
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    writeAll(dir / "precious.txt", "precious");
    writeAll(dir / "mine.ini", "old");

    fs::create_symlink(dir / "precious.txt", shared / "total.txt");
    ASSERT_EQ(::lchown((shared / "total.txt").c_str(), kOther, kOther), 0);
    const Status planted = hoop::saveFile((shared / "total.txt").string(), std::string_view("x"));
    EXPECT_EQ(planted.code, Status::Code::WriteFailed);
    EXPECT_NE(planted.message.find("another user"), std::string::npos) << planted.message;
    EXPECT_EQ(readAll(dir / "precious.txt"), "precious");
    EXPECT_TRUE(fs::is_symlink(shared / "total.txt"));
    EXPECT_EQ(entries(shared), std::vector<std::string>{"total.txt"});

    // The planted link as the second hop of a chain that starts with a link of our own.
    fs::create_symlink(shared / "total.txt", dir / "chain.txt");
    EXPECT_FALSE(hoop::saveFile((dir / "chain.txt").string(), std::string_view("x")));
    EXPECT_EQ(readAll(dir / "precious.txt"), "precious");

    // Our own link in the shared folder is written through.
    fs::create_symlink(dir / "mine.ini", shared / "config.ini");
    ASSERT_TRUE(hoop::saveFile((shared / "config.ini").string(), std::string_view("new")));
    EXPECT_EQ(readAll(dir / "mine.ini"), "new");

    // The same link of another user where the folder is not shared, or is that user's own.
    ASSERT_EQ(::chmod(shared.c_str(), 0755), 0);
    ASSERT_TRUE(hoop::saveFile((shared / "total.txt").string(), std::string_view("a")));
    EXPECT_EQ(readAll(dir / "precious.txt"), "a");
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chown(shared.c_str(), kOther, kOther), 0);
    ASSERT_TRUE(hoop::saveFile((shared / "total.txt").string(), std::string_view("b")));
    EXPECT_EQ(readAll(dir / "precious.txt"), "b");
}

} // namespace
