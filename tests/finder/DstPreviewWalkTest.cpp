/*
 * Checks how a DST design is turned into pen lines for a 196 x 196 preview, and how the saved
 * thread colours for such a design are read. Designs are built in memory and go through walk(),
 * whose Collector sink keeps the lines in drawing order so that whole drawings can be compared.
 * The same pass fills a summary, which some tests check beside the lines. The colour tests stand
 * apart from the walk: they feed bytes to the parser, then look for a colour file next to a design
 * on disk.
 */
#include "finder/readers/DstPreviewWalk.h"
#include "finder/readers/SavedColors.h"

#include "support/DstBuilder.h"
#include "support/EmbBuilder.h"
#include "support/HsqBytes.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace hoop {
namespace {

using test::DstBuilder;

struct Line
{
    int x0, y0, x1, y1;
    std::uint32_t color;
    bool operator==(const Line&) const = default;
};

// Lets a failed comparison print readable lines. std::hex stays set on a stream, so std::dec puts
// it back for the next coordinates.
std::ostream& operator<<(std::ostream& s, const Line& l)
{
    return s << "(" << l.x0 << "," << l.y0 << ")-(" << l.x1 << "," << l.y1 << ") #" << std::hex
             << l.color << std::dec;
}

class Collector : public DstPenSink
{
public:
    void line(int x0, int y0, int x1, int y1, std::uint32_t color) override
    {
        lines.push_back({x0, y0, x1, y1, color});
    }
    std::vector<Line> lines;
};

// Expects the walk to succeed, but the check is not fatal, so the lines come back even when it
// fails. Without saved colours the blocks take the default palette.
std::vector<Line> walk(const DstBuilder& design, std::vector<std::uint32_t> saved = {},
    TDstSummary* summaryOut = nullptr)
{
    Collector sink;
    TDstSummary summary;
    EXPECT_TRUE(walkDstPreview(design.bytes(), 196, 196, saved, sink, summary));
    if (summaryOut != nullptr) {
        *summaryOut = summary;
    }
    return sink.lines;
}

constexpr std::uint32_t kGreen = 0x0000FF00; // palette entry 0

// Twice as wide as high: fills the width, 98 pixels high, 49 pixels below the top edge. The
// move to the first record draws nothing: the pen starts there.
TEST(DstPreviewWalk, WideDesignFillsTheWidthAndIsCentred)
{
    const auto lines = walk(DstBuilder()
                                .stitch(100, 0)
                                .stitch(100, 0)
                                .stitch(0, -100)
                                .stitch(-100, 0)
                                .stitch(-100, 0)
                                .stitch(0, 100)
                                .tail());
    // The scale is 196 / 200 = 0.98. Design y grows upwards and preview y downwards, so the corner
    // (200, -100) lands at x = 196, y = 49 + 98 = 147. Six stitches give five lines.
    const std::vector<Line> expected = {
        {98, 49, 196, 49, kGreen},
        {196, 49, 196, 147, kGreen},
        {196, 147, 98, 147, kGreen},
        {98, 147, 0, 147, kGreen},
        {0, 147, 0, 49, kGreen},
    };
    EXPECT_EQ(lines, expected);
}

TEST(DstPreviewWalk, OnlyAControlByteOfExactlyThreeMakesThePenDraw)
{
    // A horizontal line 50 units long: scale 196 / 50, centred at y = 98.
    const auto lines = walk(DstBuilder()
                                .stitch(10, 0)
                                .jump(10, 0) // pen up
                                .record(10, 0, 0x01) // a stitch class, but not 3: still up
                                .stitch(10, 0) // down again
                                .record(10, 0, 0x01) // keeps drawing
                                .tail());
    // The scale is 3.92 and fractions are dropped: x = 30 gives 117.6, so 117, and x = 40 gives
    // 156. The first line starts at 30 because the pen-up records still move the position.
    const std::vector<Line> expected = {{117, 98, 156, 98, kGreen}, {156, 98, 196, 98, kGreen}};
    EXPECT_EQ(lines, expected);
}

TEST(DstPreviewWalk, SavedColoursThenTheDefaultPalette)
{
    TDstSummary summary;
    const auto lines = walk(DstBuilder()
                                .stitch(10, 5)
                                .stitch(10, 0)
                                .colorChange()
                                .stitch(10, 0)
                                .colorChange()
                                .stitch(10, 0)
                                .colorChange()
                                .stitch(10, 0)
                                .tail(),
        {0x00112233, 0x00445566}, &summary);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].color, 0x00112233u);
    EXPECT_EQ(lines[1].color, 0x00445566u);
    // The palette is entered at the block's own number. Starting over at entry 0 would make this
    // third block green.
    EXPECT_EQ(lines[2].color, 0x000000FFu); // pure red
    EXPECT_EQ(lines[3].color, 0x0000FFFFu); // yellow
    EXPECT_EQ(summary.colors, 4);
}

TEST(DstPreviewWalk, ADesignWithoutExtentDrawsNothing)
{
    TDstSummary summary;
    EXPECT_TRUE(
        walk(DstBuilder().stitch(0, 0).stitch(0, 0).stitch(0, 0).tail(), {}, &summary).empty());
    // The walk succeeds and still counts: three records before the tail are reported as four
    // stitches.
    EXPECT_EQ(summary.stitches, 4);
}

TEST(DstPreviewWalk, TooShortDrawsNothing)
{
    Collector sink;
    TDstSummary summary;
    // One byte short of the 523 at which a first record is decoded. Filled with 3, the control
    // value that draws, so a record decoded by mistake would count.
    const std::vector<std::uint8_t> bytes(522, 0x03);
    EXPECT_EQ(walkDstPreview(bytes, 196, 196, {}, sink, summary).code, Status::Code::TooShort);
    EXPECT_TRUE(sink.lines.empty());
    EXPECT_EQ(summary.stitches, 0);
}

TEST(SavedColors, ReadsColoursOrSaysWhyNot)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        Status::Code code;
        std::vector<std::uint32_t> colors;
    };
    const Case cases[] = {
        {"twoColours", test::hsqBytes(2, {0x0000FF, 0x00FF00}), Status::Code::Ok,
            {0x0000FF, 0x00FF00}},
        {"moreRecordsThanCounted", test::hsqBytes(1, {0x0000FF, 0x00FF00}), Status::Code::Ok,
            {0x0000FF}},
        {"countRunsPastTheEnd", test::hsqBytes(3, {0x0000FF, 0x00FF00}), Status::Code::Truncated,
            {}},
        {"lowerCaseMagic", test::hsqBytes(1, {0x0000FF}, "hsq"), Status::Code::Ignored, {}},
        {"elevenBytes", std::vector<std::uint8_t>{'H', 'S', 'Q', 0, 0, 0, 0, 0, 0, 0, 0},
            Status::Code::Ignored, {}},
    };
    for (const Case& c : cases) {
        // Starts non-empty, so the failing cases also prove that old colours are cleared.
        std::vector<std::uint32_t> colors = {42};
        EXPECT_EQ(readSavedColors(c.bytes, colors).code, c.code) << c.name;
        EXPECT_EQ(colors, c.colors) << c.name;
    }
}

TEST(SavedColors, FileBesideTheDesignInAnyCase)
{
    // Files copied from Windows keep whatever case their writer gave them.
    test::TempDir dir;
    test::writeFile(dir.file("ROSE.HSQ"), test::hsqBytes(1, {0x0000FF}));
    std::vector<std::uint32_t> colors;
    EXPECT_TRUE(ReadSavedColors(dir.file("Rose.DST"), colors));
    EXPECT_EQ(colors, std::vector<std::uint32_t>{0x0000FF});
    // A missing colour file gives the same code as one with the wrong magic.
    EXPECT_EQ(ReadSavedColors("/nonexistent/Rose.DST", colors).code, Status::Code::Ignored);
}

} // namespace
} // namespace hoop
