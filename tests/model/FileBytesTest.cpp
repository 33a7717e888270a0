// Reading a design that another program cuts short while we read it: never a signal, either
// the bytes that were there or an error.
#include "model/FileBytes.h"
#include "model/DstRecord.h"
#include "model/Tembs.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace {

using hoop::FileBytes;
using hoop::Status;
using hoop::test::DstBuilder;

constexpr std::uint64_t kLongDesignSize = 9ull * 1024 * 1024;

// A design of 9 MiB (larger files were once mapped rather than read): a few stitches, then
// zero bytes, which are stitches that do not move. A cut at 600 bytes leaves thousands of
// pages that a mapping of the old size would still reach into.
std::string writeLongDesign(const std::string& name)
{
    const std::string path = ::testing::TempDir() + "/" + name;
    DstBuilder().stitch(5, 5).stitch(-5, 5).write(path);
    EXPECT_EQ(::truncate(path.c_str(), static_cast<off_t>(kLongDesignSize)), 0);
    return path;
}

TEST(FileBytes, ADesignCutShortAfterItWasReadKeepsTheBytesThatWereRead)
{
    const std::string path = writeLongDesign("cut_after_open.dst");
    FileBytes file;
    ASSERT_TRUE(FileBytes::open(path, file, hoop::kMaxDstFileSize));
    ASSERT_EQ(::truncate(path.c_str(), 600), 0);

    hoop::Tembs model;
    ASSERT_TRUE(model.loadfromdata(file.bytes(), "cut"));
    EXPECT_EQ(model.stitchs(), static_cast<int>((kLongDesignSize - 519) / 3));
    std::filesystem::remove(path);
}

TEST(FileBytes, ADesignThatShrinksWhileItIsReadIsAnError)
{
    const std::string path = writeLongDesign("shrinks_while_read.dst");
    int fd = -1;
    std::uint64_t size = 0;
    ASSERT_TRUE(hoop::openRegularFile(path, hoop::kMaxDstFileSize, fd, size));
    ASSERT_EQ(::truncate(path.c_str(), 600), 0); // between measuring the file and reading it

    FileBytes file;
    const Status s = FileBytes::readOpened(fd, size, file);
    ::close(fd);
    EXPECT_EQ(s.code, Status::Code::Truncated);
    EXPECT_NE(s.message.find("shrank"), std::string::npos) << s.message;
    EXPECT_EQ(file.size(), 0u);
    std::filesystem::remove(path);
}

} // namespace
