// loadDesign builds the model of a file without holding its records (the reader runs twice into
// the model's walks; HUS and VIP unpack once, then walk their sections twice): the model must be
// exactly the one its records give (readPattern, then Tembs::loadfrompattern), point for point, and
// a file the reader refuses must be refused the same way, leaving the model as it was.
#include "formats/DesignLoad.h"
#include "formats/CommercialBuilders.h"
#include "formats/HomeFiles.h"
#include "formats/VikingPfaffFiles.h"
#include "model/Tembs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace hoop {
namespace {

using test::Bytes;
using test::operator+;

Bytes fixture(const std::string& name)
{
    std::ifstream in(std::filesystem::path(HOOP_TEST_DATA) / "formats" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void expectSameModel(const Tembs& a, const Tembs& b)
{
    EXPECT_EQ(a.stitchs(), b.stitchs());
    EXPECT_EQ(a.colorcount(), b.colorcount());
    EXPECT_EQ(a.sequins(), b.sequins());
    EXPECT_EQ(a.width(), b.width());
    EXPECT_EQ(a.height(), b.height());
    EXPECT_EQ(a.dstrect().Left, b.dstrect().Left);
    EXPECT_EQ(a.dstrect().Top, b.dstrect().Top);
    EXPECT_EQ(a.dstrect().Right, b.dstrect().Right);
    EXPECT_EQ(a.dstrect().Bottom, b.dstrect().Bottom);
    EXPECT_EQ(a.firstpoint().X, b.firstpoint().X);
    EXPECT_EQ(a.firstpoint().Y, b.firstpoint().Y);
    EXPECT_EQ(a.lastpoint().X, b.lastpoint().X);
    EXPECT_EQ(a.lastpoint().Y, b.lastpoint().Y);
    ASSERT_EQ(a.Graphlist().Count(), b.Graphlist().Count());
    for (int i = 0; i < a.Graphlist().Count(); ++i) {
        SCOPED_TRACE(i);
        const TGraphObject& x = *a.Graphlist()[i];
        const TGraphObject& y = *b.Graphlist()[i];
        EXPECT_EQ(x.Color(), y.Color());
        EXPECT_EQ(x.colorname(), y.colorname());
        EXPECT_EQ(x.Colorindex(), y.Colorindex());
        EXPECT_EQ(x.issequin(), y.issequin());
        ASSERT_EQ(x.PointList().size(), y.PointList().size());
        for (std::size_t k = 0; k < x.PointList().size(); ++k) {
            const TPoint3F& p = x.PointList()[k];
            const TPoint3F& q = y.PointList()[k];
            ASSERT_TRUE(p.X == q.X && p.Y == q.Y && p.Z == q.Z) << "point " << k;
        }
    }
}

struct LoadCase
{
    std::string name;
    std::string fileName;
    Bytes bytes;
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<LoadCase> loadCases()
{
    std::vector<LoadCase> cases;
    for (const char* ext : {"exp", "jef", "pec", "pes", "tbf", "u01", "vp3", "xxx"}) {
        for (int k = 0; k < 6; ++k) {
            const std::string name = "design1_" + std::to_string(k) + "." + ext;
            Bytes bytes = fixture(name);
            if (!bytes.empty()) {
                cases.push_back({name, name, std::move(bytes)});
            }
        }
    }
    // More records than one chunk of the writer, a last block no record closes, a trim and a
    // colour change between blocks.
    Bytes steps;
    for (int i = 0; i < 700; ++i) {
        steps = steps
            + (i % 250 == 100 ? test::command(0x80) + test::command(0x01, 3, 3)
                              : test::step(i % 7 - 3, i % 5 - 2));
    }
    cases.push_back({"exp_open_last_block", "a.exp", steps});
    // Packed formats, unpacked once.
    const std::vector<test::HusStitch> packed
        = {{0x80, 10, 10}, {0x81, -50, 0}, {0x84, 0, 0}, {0x88, 0, 0}, {0x80, 1, -1}, {0x90, 0, 0}};
    cases.push_back({"hus_packed", "a.hus", test::husFile(packed, {3, 4})});
    cases.push_back({"vip_packed", "a.vip", test::husFile(packed, {1, 2, 3, 4, 5, 6, 7, 8}, true)});
    return cases;
}

class DesignLoadFromBytesTest : public ::testing::TestWithParam<LoadCase>
{
};

TEST_P(DesignLoadFromBytesTest, GivesTheModelOfTheRecords)
{
    const LoadCase& c = GetParam();
    StitchPattern pattern;
    ASSERT_TRUE(readPattern(c.bytes, c.fileName, pattern));
    Tembs fromRecords;
    ASSERT_TRUE(fromRecords.loadfrompattern(pattern, "x"));
    Tembs fromBytes;
    ASSERT_TRUE(loadDesign(c.bytes, c.fileName, "x", fromBytes));
    expectSameModel(fromBytes, fromRecords);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DesignLoadFromBytesTest, ::testing::ValuesIn(loadCases()), [](const auto& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

TEST(DesignLoadFromBytesTest, RefusedFileLeavesTheModel)
{
    Tembs model;
    const Bytes good = fixture("design1_0.pes");
    ASSERT_TRUE(loadDesign(good, "a.pes", "a", model));
    const int stitches = model.stitchs();
    // A command no Barudan machine has, after a chunk's worth of records.
    test::FileBuilder u01;
    u01.fill(0x80, '0').padTo(0x100, 0);
    for (int i = 0; i < 600; ++i) {
        u01.barudan(0, 1, 1);
    }
    const Bytes bad = u01.barudan(25).barudan(24).data();
    StitchPattern pattern;
    const Status read = readPattern(bad, "b.u01", pattern);
    ASSERT_FALSE(read);
    const Status loaded = loadDesign(bad, "b.u01", "b", model);
    EXPECT_EQ(loaded.code, read.code);
    EXPECT_EQ(loaded.message, read.message);
    EXPECT_EQ(model.stitchs(), stitches);
    EXPECT_EQ(model.dstfilename(), "a");
}

} // namespace
} // namespace hoop
