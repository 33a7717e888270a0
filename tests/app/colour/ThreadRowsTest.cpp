// The panel's grids as data (rows from a design, the palette after an import) and the charts it
// offers (user charts first, one of each name).
#include "app/colour/ThreadRows.h"
#include "app/colour/ChartFiles.h"
#include "model/Tembs.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using hoop::ThreadRow;

// A design whose colour index i has one block; colours[i] is given through setthreads.
void loadDesign(hoop::Tembs& m, const std::vector<std::uint32_t>& colors,
    const std::vector<std::string>& names = {})
{
    hoop::test::DstBuilder d;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        d.stitch(2, 0).stitch(2, 0);
        if (i + 1 < colors.size()) {
            d.colorChange();
        }
    }
    d.end().tail();
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "design"));
    ASSERT_EQ(m.colorcount(), static_cast<int>(colors.size()));
    m.setthreads(colors, names);
}

std::vector<std::uint32_t> colorsOf(const std::vector<ThreadRow>& rows)
{
    std::vector<std::uint32_t> out;
    for (const ThreadRow& r : rows) {
        out.push_back(r.color);
    }
    return out;
}

} // namespace

TEST(ThreadRows, PaletteHoldsEachColourOnceFromTheFirst24Indices)
{
    constexpr std::uint32_t A = 0x0000FF, B = 0x00FF00, W = 0xFFFFFF;
    {
        SCOPED_TRACE("A, B, A, B");
        hoop::Tembs m;
        loadDesign(m, {A, B, A, B}, {"a", "b", "a2", "b2"});
        const auto rows = hoop::sequenceRowsOf(m, std::vector<std::uint32_t>(4, 0));
        EXPECT_EQ(colorsOf(rows), (std::vector<std::uint32_t>{A, B, A, B}));
        EXPECT_EQ(rows[2].name, "a2");
        const auto palette = hoop::paletteRowsOf(m);
        ASSERT_EQ(palette.size(), 25u);
        EXPECT_EQ(palette[0], (ThreadRow{A, "a"}));
        EXPECT_EQ(palette[1], (ThreadRow{B, "b"}));
        EXPECT_EQ(palette[2], (ThreadRow{W, ""}));
    }
    {
        SCOPED_TRACE("30 distinct colours");
        std::vector<std::uint32_t> colors;
        for (std::uint32_t i = 0; i < 30; ++i) {
            colors.push_back(i + 1);
        }
        hoop::Tembs m;
        loadDesign(m, colors);
        EXPECT_EQ(colorsOf(hoop::sequenceRowsOf(m, colors)), colors);
        const auto palette = hoop::paletteRowsOf(m);
        ASSERT_EQ(palette.size(), 25u);
        EXPECT_EQ(palette[23].color, 24u);
        EXPECT_EQ(palette[24], (ThreadRow{W, ""})); // only indices below 24 feed the palette
    }
}

TEST(ThreadRows, IndicesWithoutABlockTakeTheViewColour)
{
    // Two colour changes in a row: colour index 1 has no block.
    hoop::test::DstBuilder d;
    d.stitch(2, 0).stitch(2, 0).colorChange().colorChange().stitch(2, 0).stitch(2, 0).end().tail();
    hoop::Tembs m;
    ASSERT_TRUE(m.loadfromdata(d.bytes(), "gap"));
    ASSERT_EQ(m.colorcount(), 3);
    const std::vector<std::uint32_t> view = {11, 22, 33};
    const auto rows = hoop::sequenceRowsOf(m, view);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1], (ThreadRow{22, ""}));
    EXPECT_EQ(hoop::sequenceRowsOf(m, {}).at(1).color, 0xFFFFFFu);
}

TEST(ThreadRows, ImportedColoursFillThePaletteInOrderOfFirstAppearance)
{
    std::vector<std::uint32_t> colors = {5, 6, 5, 7, 6};
    EXPECT_EQ(colorsOf(hoop::paletteOfColors(colors)),
        (std::vector<std::uint32_t>{5, 6, 7, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
            0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
            0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
            0xFFFFFF}));
    colors.clear();
    for (std::uint32_t i = 0; i < 40; ++i) {
        colors.push_back(i);
    }
    const auto full = hoop::paletteOfColors(colors);
    ASSERT_EQ(full.size(), 25u);
    EXPECT_EQ(full[24].color, 24u); // at most 25, all of them from the import
}

TEST(ChartFiles, UserChartsFirstOneOfEachName)
{
    const fs::path root = fs::path(::testing::TempDir()) / "chartfiles";
    fs::remove_all(root);
    for (const char* file : {"user/Madeira.tch", "user/Zed.TCH", "user/notes.txt",
             "shipped/Madeira.tch", "shipped/Brother PEC.tch", "shipped/Alpha.tch"}) {
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << "1,,,,1,2,3\n";
    }
    fs::create_directories(root / "shipped" / "Folder.tch");
    const std::vector<fs::path> folders = {root / "user", root / "missing", root / "shipped"};
    const std::vector<hoop::ChartFile> charts = hoop::listThreadCharts(folders);
    std::vector<std::string> names;
    for (const auto& c : charts) {
        names.push_back(c.name + " @ " + c.path.parent_path().filename().string());
    }
    EXPECT_EQ(names,
        (std::vector<std::string>{
            "Madeira @ user", "Zed @ user", "Alpha @ shipped", "Brother PEC @ shipped"}));
}
