/*
 * Loads DST designs made by DstBuilder, taken from sample files or filled with random bytes, and
 * checks what the model makes of them: where blocks are cut, how points are centred and scaled,
 * how many records are read and which files are refused. Small designs are compared through a
 * short summary of each block, others through their points, bounds and counts. The refusal test
 * keeps one loaded model through all its cases, so each failed load must leave it intact for the
 * next.
 */
#include "model/DstRecord.h"
#include "model/Tembs.h"
#include "model/ThreadPalette.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using hoop::Tembs;
using hoop::test::DstBuilder;

namespace {

// File units per model unit: a distance of 100 in the file becomes 100 / 2.83465, about 35.28, in
// the model.
constexpr double kUnit = 2.83465;

// What the cutting tests compare of a block: its number of points, its colour index and whether it
// is a sequin block. Positions are left out and tested separately.
struct BlockShape
{
    int points;
    int colorindex;
    bool sequin;
};

std::vector<BlockShape> shapes(const Tembs& m)
{
    std::vector<BlockShape> out;
    for (const hoop::TGraphObject* b : m.Graphlist()) {
        out.push_back({static_cast<int>(b->PointList().size()), b->Colorindex(), b->issequin()});
    }
    return out;
}

// Needed by EXPECT_EQ on vectors of shapes. It stays in the same namespace as BlockShape so that
// argument-dependent lookup finds it from inside the standard library.
bool operator==(const BlockShape& a, const BlockShape& b)
{
    return a.points == b.points && a.colorindex == b.colorindex && a.sequin == b.sequin;
}

// GoogleTest finds this by its name and argument type and uses it in failure messages, which would
// otherwise show the raw bytes of the struct.
void PrintTo(const BlockShape& s, std::ostream* os)
{
    *os << "{" << s.points << " points, colour " << s.colorindex << (s.sequin ? ", sequin}" : "}");
}

} // namespace

TEST(DstReader, CutsBlocksAtJumpsColourChangesAndEnd)
{
    struct Case
    {
        const char* name;
        DstBuilder design;
        std::vector<BlockShape> blocks;
        int colors;
        int sequins;
    };
    std::vector<Case> cases;
    // The record that closes a block is its last point: two stitches and the end record make 3
    // points, and the jump before them belongs to no block.
    cases.push_back({"a leading jump is not part of the block",
        DstBuilder().jump(10, 0).stitch(1, 0).stitch(1, 0).end().tail(), {{3, 0, false}}, 1, 0});
    // The jump after the colour change starts nothing, so the second block is again two stitches
    // and the end record, now with index 1.
    cases.push_back({"a colour change closes the block and advances the index",
        DstBuilder()
            .stitch(1, 0)
            .stitch(1, 0)
            .colorChange()
            .jump(5, 5)
            .stitch(1, 1)
            .stitch(1, 1)
            .end()
            .tail(),
        {{3, 0, false}, {3, 1, false}}, 2, 0});
    // The first block holds the stitch, the switch, three jumps, the second switch and the jump
    // that closes it, 7 points in all. Only the three jumps between the switches count as sequins;
    // the one after them ends the block.
    cases.push_back({"sequin mode keeps jumps in the block and counts them",
        DstBuilder()
            .stitch(1, 0)
            .sequinSwitch()
            .jump(5, 0)
            .jump(5, 0)
            .jump(5, 0)
            .sequinSwitch()
            .jump(1, 0)
            .stitch(1, 0)
            .stitch(1, 0)
            .end()
            .tail(),
        {{7, 0, true}, {3, 0, false}}, 1, 3});
    // The opening switch starts no block, so the 5 points are stitch, colour change, stitch,
    // switch and end. The colour index still advances while the block is open, and the block
    // carries the new index 1.
    cases.push_back({"a colour change in sequin mode is a sequin and does not close the block",
        DstBuilder()
            .sequinSwitch()
            .stitch(1, 0)
            .colorChange()
            .stitch(1, 0)
            .sequinSwitch()
            .end()
            .tail(),
        {{5, 1, true}}, 2, 1});
    cases.push_back({"an open block at the end is kept with two points",
        DstBuilder().stitch(1, 0).stitch(1, 0).tail(), {{2, 0, false}}, 1, 0});
    cases.push_back({"an open block of one point is dropped",
        DstBuilder().jump(4, 0).stitch(1, 0).tail(), {}, 1, 0});
    // A move of 90 is 81 + 9, and the 81 sits in the control byte, turning 0x83 into 0x87. It must
    // still act as a jump and close the first block.
    cases.push_back({"control bytes carrying movement bits still classify by value",
        DstBuilder()
            .stitch(1, 0)
            .stitch(1, 0)
            .record(90, 0, 0x83)
            .stitch(1, 0)
            .stitch(1, 0)
            .end()
            .tail(),
        {{3, 0, false}, {3, 0, false}}, 1, 0});
    // 0x50 is 80. The first such record comes before any stitch and is left out; the second lies
    // inside the open block and counts, giving stitch, 0x50 and end.
    cases.push_back({"bytes 40..130 other than 67 continue a block without starting one",
        DstBuilder().record(1, 0, 0x50).stitch(1, 0).record(1, 0, 0x50).end().tail(),
        {{3, 0, false}}, 1, 0});
    for (const Case& c : cases) {
        Tembs m;
        ASSERT_TRUE(m.loadfromdata(c.design.bytes(), "t")) << c.name;
        EXPECT_EQ(shapes(m), c.blocks) << c.name;
        EXPECT_EQ(m.colorcount(), c.colors) << c.name;
        EXPECT_EQ(m.sequins(), c.sequins) << c.name;
        // The model's own index ends one past the last colour, which makes it equal to the count.
        EXPECT_EQ(m.Colorindex(), m.colorcount()) << c.name;
        for (const hoop::TGraphObject* b : m.Graphlist()) {
            EXPECT_EQ(b->Color(), hoop::defaultThreadColor(b->Colorindex())) << c.name;
        }
    }
}

TEST(DstReader, BlockPointsAreCentredModelUnitsWithTheirControlBytes)
{
    // Stitches 0 -> 100 -> 200 units right, then an end record: bounds x 0..200, y 0..0.
    const DstBuilder d = DstBuilder().stitch(100, 0).stitch(100, 0).end().tail();
    Tembs m;
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "line"));
    ASSERT_EQ(m.Graphlist().Count(), 1);
    const hoop::TPointList& p = m.Graphlist()[0]->PointList();
    ASSERT_EQ(p.size(), 3u);
    // The centre of the bounds is x = 100. The first stitch ends at 100 and so lands on 0, the
    // second ends at 200 and lands on 100. The start point at 0 widens the bounds but is not a
    // point of the block.
    EXPECT_FLOAT_EQ(p[0].X, static_cast<float>(0 / kUnit));
    EXPECT_FLOAT_EQ(p[1].X, static_cast<float>(100 / kUnit));
    EXPECT_FLOAT_EQ(p[2].X, static_cast<float>(100 / kUnit)); // the end record adds no move
    EXPECT_EQ(p[0].Z, 0x07); // 0x03 plus the +81 movement bit, kept unchanged
    EXPECT_EQ(p[2].Z, 0xF3);
    // The size is a tenth of the extent in file units: 200 gives 20.0.
    EXPECT_DOUBLE_EQ(m.width(), 20.0);
    EXPECT_DOUBLE_EQ(m.height(), 0.0);
    EXPECT_EQ(m.stitchs(), 3);
    // The rectangle is the centred extent with a margin of 20 model units on every side, so with
    // no height at all the top is just the margin.
    EXPECT_FLOAT_EQ(m.dstrect().Left, static_cast<float>(-100 / kUnit) - 20);
    EXPECT_FLOAT_EQ(m.dstrect().Right, static_cast<float>(100 / kUnit) + 20);
    EXPECT_FLOAT_EQ(m.dstrect().Top, -20);
    EXPECT_FLOAT_EQ(m.firstpoint().X, static_cast<float>(0 / kUnit));
    EXPECT_FLOAT_EQ(m.lastpoint().X, static_cast<float>(100 / kUnit));
}

TEST(DstReader, BoundsAlwaysIncludeTheStartPoint)
{
    // Everything lies right of and below the start; y in the file points up.
    const DstBuilder d = DstBuilder().jump(100, -100).stitch(50, 0).stitch(0, -50).end().tail();
    Tembs m;
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "corner"));
    EXPECT_DOUBLE_EQ(m.width(), 15.0);
    EXPECT_DOUBLE_EQ(m.height(), 15.0);
    // The centre is (75, 75) below-right of the start, so the start sits at the top-left edge.
    EXPECT_FLOAT_EQ(m.dstrect().Left, static_cast<float>(-75 / kUnit) - 20);
    // The first point is where the first record ends, even though that record is a jump outside
    // any block: 100 - 75 = 25. The file's y of -100 counts as 100 downwards, so y comes out as 25
    // too.
    EXPECT_FLOAT_EQ(m.firstpoint().X, static_cast<float>(25 / kUnit));
    EXPECT_FLOAT_EQ(m.firstpoint().Y, static_cast<float>(25 / kUnit));
}

TEST(DstReader, SizesDecideHowManyRecordsAreRead)
{
    struct Case
    {
        std::size_t size;
        bool loads;
        int stitchs;
    };
    // 523 is the smallest size that loads. The last two sizes end in a partial record of one or
    // two bytes, and both give 998.
    const Case cases[] = {{0, false, 0}, {511, false, 0}, {522, false, 0}, {523, true, 1},
        {512 + 3 * 1000, true, 997}, {512 + 3 * 1000 + 1, true, 998},
        {512 + 3 * 1000 + 2, true, 998}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(c.size, 0);
        // Byte 514 is the third byte of the first record, so this makes every record a plain
        // stitch without movement. Size 0 never enters the loop.
        for (std::size_t i = 514; i < bytes.size(); i += 3) {
            bytes[i] = 0x03;
        }
        Tembs m;
        const hoop::Status s = m.loadfromdata(bytes, "size");
        EXPECT_EQ(s.isOk(), c.loads) << c.size;
        EXPECT_EQ(m.stitchs(), c.stitchs) << c.size;
        if (!c.loads) {
            EXPECT_EQ(s.code, hoop::Status::Code::TooShort);
            EXPECT_FALSE(s.message.empty());
        }
    }
}

TEST(DstReader, RealFilesMatchTheirHeaders)
{
    struct Case
    {
        const char* file;
        int stitchs;
        int colors;
        double width;
        double height;
    };
    // The reader leaves out the last three records of the header's ST count. Sizes were decoded
    // once by an independent script; the shamrock's header extents are one unit off its records,
    // and it has one record after its end record.
    const Case cases[] = {{"Star.DST", 2567 - 3, 2, 59.1, 62.3},
        {"spiralbox.dst", 96 - 3, 16, 36.3, 36.2}, {"shamrockin.dst", 1475, 1, 49.9, 49.3}};
    for (const Case& c : cases) {
        Tembs m;
        // A failed load ends the whole test here, because the checks below would only report an
        // empty model.
        ASSERT_TRUE(m.loadfromfile(std::string(HOOP_TEST_DATA) + "/" + c.file)) << c.file;
        EXPECT_EQ(m.stitchs(), c.stitchs) << c.file;
        EXPECT_EQ(m.colorcount(), c.colors) << c.file;
        EXPECT_DOUBLE_EQ(m.width(), c.width) << c.file;
        EXPECT_DOUBLE_EQ(m.height(), c.height) << c.file;
        EXPECT_EQ(m.dstfilename(), std::filesystem::path(c.file).stem().string());
        EXPECT_EQ(m.colorcard(), "default");
        // Each block starts at a stitch and, but for one left open at the end, ends with the
        // jump, colour change or end record that closed it.
        const hoop::TGraphlist& blocks = m.Graphlist();
        ASSERT_GT(blocks.Count(), 0) << c.file;
        for (int i = 0; i < blocks.Count(); ++i) {
            const hoop::TPointList& points = blocks[i]->PointList();
            ASSERT_GE(points.size(), 2u) << c.file << " block " << i;
            EXPECT_LE(points.front().Z, hoop::kDstLastBlockStarter) << c.file << " block " << i;
            // The last block is exempt, since the records may run out before anything closes it.
            if (i + 1 < blocks.Count()) {
                EXPECT_GE(points.back().Z, hoop::kDstBlockEnd) << c.file << " block " << i;
            }
        }
    }
}

TEST(DstReader, RandomBytesNeverBreakTheInvariants)
{
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> bytes(512 + rng() % 900);
        for (auto& b : bytes) {
            b = static_cast<std::uint8_t>(rng());
        }
        Tembs m;
        // Sizes run from 512 to 1411 bytes, and those below 523 are too short to load. They are
        // skipped, not counted as failures.
        if (!m.loadfromdata(bytes, "noise")) {
            continue;
        }
        int last = 0;
        for (const hoop::TGraphObject* b : m.Graphlist()) {
            ASSERT_GE(b->PointList().size(), 2u);
            // The colour index only grows while reading, so blocks in list order never go back to
            // an earlier colour.
            ASSERT_GE(b->Colorindex(), last);
            ASSERT_LT(b->Colorindex(), m.colorcount());
            last = b->Colorindex();
            for (const hoop::TPoint3F& p : b->PointList()) {
                ASSERT_GE(p.X, m.dstrect().Left);
                ASSERT_LE(p.X, m.dstrect().Right);
                ASSERT_GE(p.Y, m.dstrect().Top);
                ASSERT_LE(p.Y, m.dstrect().Bottom);
            }
        }
    }
}

TEST(DstReader, RefusesHugeAndUnreadableFilesWithoutTouchingTheModel)
{
    const std::string dir = ::testing::TempDir();
    const std::string huge = dir + "/huge_sparse.dst";
    {
        const int fd = ::open(huge.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, 1ll << 30), 0); // 1 GiB, sparse: no disk, no memory
        ::close(fd);
    }
    const std::string folder = dir + "/a_folder.dst";
    std::filesystem::create_directories(folder);
    const std::string fifo = dir + "/pipe.dst";
    // mkfifo fails when the path already exists, so a pipe left by an interrupted run has to go
    // first.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string shortFile = dir + "/short.dst";
    DstBuilder().raw(std::vector<std::uint8_t>(10, 0)).write(shortFile);

    Tembs m;
    // A good design is loaded, scaled and sampled before any refusal. A load that cleared or reset
    // the model before checking the file would show up in the scale, the name, the stitch count or
    // this point.
    ASSERT_TRUE(m.loadfromfile(std::string(HOOP_TEST_DATA) + "/Star.DST"));
    m.Setscale(2);
    const float x0 = m.Graphlist()[0]->PointList()[5].X;
    const struct
    {
        std::string path;
        hoop::Status::Code code;
    } cases[] = {{huge, hoop::Status::Code::TooLarge},
        {dir + "/missing.dst", hoop::Status::Code::NotFound},
        {folder, hoop::Status::Code::Unreadable},
        {fifo, hoop::Status::Code::Unreadable}, // refused at once, never waited on
        {shortFile, hoop::Status::Code::TooShort},
        {std::string(HOOP_TEST_DATA) + "/README.md", hoop::Status::Code::Ignored}};
    // The same model goes through every case without being reloaded, so damage done by one refusal
    // would also show in those after it.
    for (const auto& c : cases) {
        const hoop::Status s = m.loadfromfile(c.path);
        EXPECT_EQ(s.code, c.code) << c.path;
        EXPECT_FALSE(s.message.empty()) << c.path;
        EXPECT_FLOAT_EQ(m.scale(), 2) << c.path;
        EXPECT_EQ(m.dstfilename(), "Star") << c.path;
        EXPECT_EQ(m.stitchs(), 2564) << c.path;
        EXPECT_FLOAT_EQ(m.Graphlist()[0]->PointList()[5].X, x0) << c.path;
    }
    std::filesystem::remove(huge);
    std::filesystem::remove(shortFile);
    std::filesystem::remove(folder);
    std::filesystem::remove(fifo);
}

TEST(DstReader, ExtensionIsCheckedWithoutRegardToCase)
{
    const std::string dir = ::testing::TempDir();
    const DstBuilder d = DstBuilder().stitch(10, 0).stitch(10, 0).end().tail();
    for (const char* name : {"lower.dst", "upper.DST", "mixed.DsT", "rose.big.dst"}) {
        d.write(dir + "/" + name);
        Tembs m;
        EXPECT_TRUE(m.loadfromfile(dir + "/" + name)) << name;
        // Only the last extension is cut off: "rose.big.dst" is named "rose.big".
        EXPECT_EQ(m.dstfilename(), std::filesystem::path(name).stem().string());
        std::filesystem::remove(dir + "/" + name);
    }
    // The bytes are the same design that loaded above, so it is the extension alone that gets this
    // file ignored, and the model stays empty.
    d.write(dir + "/other.dsb");
    Tembs m;
    EXPECT_EQ(m.loadfromfile(dir + "/other.dsb").code, hoop::Status::Code::Ignored);
    EXPECT_EQ(m.Graphlist().Count(), 0);
    std::filesystem::remove(dir + "/other.dsb");
}
