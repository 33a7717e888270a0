// Writing colour-sequence files and reading Embird colour files: what is written reads back
// through the viewer's own reader, texts are cut on character boundaries, and every failure
// leaves the file that was there and the design as they were.
#include "model/CodePage.h"
#include "model/EdrFile.h"
#include "model/HsqFile.h"
#include "model/HsqWriter.h"
#include "model/Tembs.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using hoop::HsqThread;
using hoop::Status;
using hoop::Tembs;

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

fs::path freshFolder(const std::string& name)
{
    const fs::path dir = fs::path(::testing::TempDir()) / ("colourwrite-" + name);
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    return dir;
}

// A design of `colors` colour sections of one block each.
void loadDesign(Tembs& m, int colors)
{
    hoop::test::DstBuilder d;
    for (int i = 0; i < colors; ++i) {
        d.stitch(2, 0).stitch(2, 0);
        if (i + 1 < colors) {
            d.colorChange();
        }
    }
    d.end().tail();
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "design"));
    ASSERT_EQ(m.colorcount(), colors);
}

std::vector<std::uint32_t> blockColors(const Tembs& m)
{
    std::vector<std::uint32_t> out;
    for (const hoop::TGraphObject* b : m.Graphlist()) {
        out.push_back(b->Color());
    }
    return out;
}

std::vector<std::string> blockNames(const Tembs& m)
{
    std::vector<std::string> out;
    for (const hoop::TGraphObject* b : m.Graphlist()) {
        out.push_back(b->colorname());
    }
    return out;
}

// While it lives, this process acts as an unprivileged user, so folder permissions hold for
// it (root writes into any folder).
class Unprivileged
{
public:
    Unprivileged()
    {
        if (::geteuid() == 0) {
            dropped_ = ::seteuid(65534) == 0;
            EXPECT_TRUE(dropped_) << "could not act as an unprivileged user";
        }
    }
    ~Unprivileged()
    {
        if (dropped_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }

private:
    bool dropped_ = false;
};

} // namespace

TEST(HsqWriter, WrittenFileReadsBackThroughTheReader)
{
    const fs::path dir = freshFolder("roundtrip");
    const std::vector<HsqThread> threads
        = {{0x0000FF, "1801"}, {0x00FF00, "金色 Gold"}, {0xFF0000, ""}, {0x123456, "S1802"}};
    ASSERT_TRUE(hoop::writeHsqFile((dir / "rose.hsq").string(), threads, "马德拉 Madeira"));

    Tembs m;
    loadDesign(m, 4);
    ASSERT_TRUE(m.loadcolorfile((dir / "rose.hsq").string()));
    EXPECT_EQ(blockColors(m), (std::vector<std::uint32_t>{0x0000FF, 0x00FF00, 0xFF0000, 0x123456}));
    EXPECT_EQ(blockNames(m), (std::vector<std::string>{"1801", "金色 Gold", "", "S1802"}));
    EXPECT_EQ(m.colorcard(), "马德拉 Madeira");

    // The layout as other programs read it: header, count, colour numbers, GBK texts.
    const std::string bytes = readAll(dir / "rose.hsq");
    ASSERT_EQ(bytes.size(), 7u + 80 * 4);
    EXPECT_EQ(bytes.substr(0, 3), "HSQ");
    EXPECT_EQ(bytes[5], 4);
    EXPECT_EQ(bytes[6], 0);
    const hoop::CodePage gbk("GBK");
    const std::string record1 = bytes.substr(7 + 80, 80);
    EXPECT_EQ(record1.substr(21, 2),
        std::string("\x01"
                    "2"));
    EXPECT_EQ(
        record1.substr(49, static_cast<unsigned char>(record1[48])), gbk.fromUtf8("金色 Gold"));
}

TEST(HsqWriter, TextsAreCutToTheirFieldsOnCharacterBoundaries)
{
    const hoop::CodePage gbk("GBK");
    const struct
    {
        const char* name;
        std::string text; // UTF-8
        std::size_t limit;
        std::string expected; // UTF-8 of what is kept
    } cases[] = {
        {"fits", "Isacord", 20, "Isacord"},
        // 16 Chinese characters are 32 bytes in GBK: 15 fit into 30, the 16th is dropped whole.
        {"double-byte name", "一二三四五六七八九十一二三四五六", 30,
            "一二三四五六七八九十一二三四五"},
        // 'A' + 10 characters = 21 bytes: the last character would need bytes 20 and 21.
        {"odd boundary", "A一二三四五六七八九十", 20, "A一二三四五六七八九"},
        {"long ASCII", std::string(40, 'x'), 30, std::string(30, 'x')},
        {"empty", "", 30, ""},
    };
    for (const auto& c : cases) {
        const std::string cut = hoop::encodeCut(c.text, c.limit, gbk);
        EXPECT_LE(cut.size(), c.limit) << c.name;
        EXPECT_EQ(gbk.toUtf8(cut), c.expected) << c.name;
    }

    // Through the file: a long GBK thread and chart name read back cut, never as broken text.
    const fs::path dir = freshFolder("cut");
    const std::vector<HsqThread> threads = {{1, "一二三四五六七八九十一二三四五六"}};
    ASSERT_TRUE(hoop::writeHsqFile((dir / "a.hsq").string(), threads, "一二三四五六七八九十一"));
    Tembs m;
    loadDesign(m, 1);
    ASSERT_TRUE(m.loadcolorfile((dir / "a.hsq").string()));
    EXPECT_EQ(m.Graphlist()[0]->colorname(), "一二三四五六七八九十一二三四五");
    EXPECT_EQ(m.colorcard(), "一二三四五六七八九十");
}

TEST(HsqWriter, ChartNameDefaultsAndRecordCounts)
{
    const hoop::CodePage gbk("GBK");
    std::string bytes;
    const std::vector<HsqThread> one = {{5, "x"}};
    for (const char* blank : {"", "   "}) {
        ASSERT_TRUE(hoop::buildHsq(one, blank, gbk, bytes));
        EXPECT_EQ(bytes.substr(7, 8), std::string("\x07") + "Default") << '"' << blank << '"';
    }

    // 300 colours: 300 records, the count in two bytes.
    const std::vector<HsqThread> many(300, HsqThread{7, "t"});
    ASSERT_TRUE(hoop::buildHsq(many, "C", gbk, bytes));
    EXPECT_EQ(bytes.size(), 7u + 80 * 300);
    EXPECT_EQ(
        hoop::HsqFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).count(),
        300);

    // The largest count the field holds is written; one more would wrap to 0 and is refused.
    const std::vector<HsqThread> most(65535);
    ASSERT_TRUE(hoop::buildHsq(most, "C", gbk, bytes));
    EXPECT_EQ(
        hoop::HsqFile({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}).count(),
        65535);
    const std::vector<HsqThread> tooMany(65536);
    const Status s = hoop::buildHsq(tooMany, "C", gbk, bytes);
    EXPECT_EQ(s.code, Status::Code::TooLarge);
    EXPECT_NE(s.message.find("65535"), std::string::npos) << s.message;
    EXPECT_TRUE(bytes.empty());
}

TEST(HsqWriter, AFailedWriteKeepsTheOldFile)
{
    const fs::path dir = freshFolder("readonly");
    writeAll(dir / "rose.hsq", "the old colours");
    fs::permissions(dir,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read
            | fs::perms::others_exec);
    const std::vector<HsqThread> threads = {{1, "new"}};
    Status s;
    {
        Unprivileged user;
        s = hoop::writeHsqFile((dir / "rose.hsq").string(), threads, "C");
    }
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(s.code, Status::Code::WriteFailed);
    EXPECT_NE(s.message.find("rose.hsq"), std::string::npos) << s.message;
    EXPECT_EQ(readAll(dir / "rose.hsq"), "the old colours");
}

TEST(EdrFile, ReadsThreeBytesOfEachColourAndNeedsEveryColour)
{
    EXPECT_EQ(hoop::edrColorsToRead(5), 5);
    EXPECT_EQ(hoop::edrColorsToRead(300), 300);
    EXPECT_EQ(hoop::edrColorsToRead(339), 339);
    EXPECT_EQ(hoop::edrColorsToRead(340), 255);
    EXPECT_EQ(hoop::edrColorsToRead(345), 255);
    EXPECT_EQ(hoop::edrColorsToRead(0), 0);

    const std::vector<std::uint8_t> two = {0x10, 0x20, 0x30, 0xEE, 0xFF, 0x00, 0x01}; // no 4th byte
    std::vector<std::uint32_t> colors;
    ASSERT_TRUE(hoop::readEdrColors(two, 2, colors));
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0x302010, 0x0100FF}));
    ASSERT_TRUE(hoop::readEdrColors(two, 1, colors));
    EXPECT_EQ(colors, (std::vector<std::uint32_t>{0x302010}));

    const Status s = hoop::readEdrColors(two, 3, colors);
    EXPECT_EQ(s.code, Status::Code::TooShort);
    EXPECT_NE(s.message.find("2 colours"), std::string::npos) << s.message;
    EXPECT_TRUE(colors.empty());

    const fs::path dir = freshFolder("edr");
    EXPECT_EQ(
        hoop::loadEdrFile((dir / "none.edr").string(), 1, colors).code, Status::Code::NotFound);
    ::mkfifo((dir / "pipe.edr").c_str(), 0600);
    EXPECT_EQ(
        hoop::loadEdrFile((dir / "pipe.edr").string(), 1, colors).code, Status::Code::Unreadable);
    writeAll(dir / "big.edr", std::string(hoop::kMaxEdrFileSize + 1, '\0'));
    EXPECT_EQ(
        hoop::loadEdrFile((dir / "big.edr").string(), 1, colors).code, Status::Code::TooLarge);
}

TEST(Tembs, SetThreadsRecoloursEveryBlockOfAColourIndex)
{
    Tembs m;
    hoop::test::DstBuilder d;
    // Colour 0 has two blocks (split by a jump), colour 1 one block.
    d.stitch(2, 0).stitch(2, 0).jump(40, 0).jump(40, 0).stitch(2, 0).stitch(2, 0).colorChange();
    d.stitch(2, 0).stitch(2, 0).end().tail();
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "d"));
    ASSERT_EQ(m.colorcount(), 2);
    ASSERT_GE(m.Graphlist().Count(), 3);

    const std::vector<std::uint32_t> colors = {0xAA, 0xBB, 0xCC}; // index 2 does not exist
    const std::vector<std::string> names = {"a"};
    m.setthreads(colors, names);
    for (const hoop::TGraphObject* b : m.Graphlist()) {
        EXPECT_EQ(b->Color(), b->Colorindex() == 0 ? 0xAAu : 0xBBu);
        EXPECT_EQ(b->colorname(), b->Colorindex() == 0 ? "a" : "");
    }
}
