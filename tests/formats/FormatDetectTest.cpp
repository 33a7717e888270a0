// Which format a file is read as: its extension when the content agrees, else what the content
// shows (a file whose extension lies), else its extension.
#include "formats/CommercialBuilders.h"
#include "formats/DesignLoad.h"
#include "formats/StitchFormat.h"
#include "model/Tembs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace hoop {
namespace {

std::vector<std::uint8_t> fixture(const std::string& name)
{
    std::ifstream in(std::filesystem::path(HOOP_TEST_DATA) / "formats" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct DetectCase
{
    const char* fixture;
    const char* fileName;
    const char* format; // "" for none
};

class FormatDetectTest : public ::testing::TestWithParam<DetectCase>
{
};

TEST_P(FormatDetectTest, ReadsTheFileAsWhatItIs)
{
    const DetectCase& c = GetParam();
    const std::vector<std::uint8_t> bytes = fixture(c.fixture);
    const StitchFormat* format = detectFormat(c.fileName, bytes);
    EXPECT_EQ(format == nullptr ? std::string_view() : format->name, std::string_view(c.format));
}

INSTANTIATE_TEST_SUITE_P(Cases, FormatDetectTest,
    ::testing::Values(DetectCase{"design1_0.dst", "a.dst", "dst"},
        DetectCase{"design1_0.dst", "A.DsT", "dst"}, DetectCase{"design1_0.exp", "a.EXP", "exp"},
        // A DST file named .exp is read as DST: its header shows it.
        DetectCase{"design1_0.dst", "a.exp", "dst"},
        DetectCase{"design1_0.dst", "no-extension", "dst"},
        // EXP has no magic: only its name tells it.
        DetectCase{"design1_0.exp", "a.txt", ""}, DetectCase{"design1_0.exp", "a.dst", "dst"},
        // PES and PEC by their magic whatever the name.
        DetectCase{"design1_0.pes", "a.jef", "pes"},
        DetectCase{"design1_0.pec", "no-extension", "pec"},
        // JEF by its header's stitch offset agreeing with its colour count.
        DetectCase{"design1_0.jef", "a.dst", "jef"}, DetectCase{"design1_0.jef", "a.txt", "jef"},
        DetectCase{"design1_0.xxx", "a.jef", "jef"},
        // XXX has no sure sign: only its name tells it.
        DetectCase{"design1_0.xxx", "A.XXX", "xxx"}, DetectCase{"design1_0.xxx", "a.txt", ""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

std::vector<std::uint8_t> dataFile(const std::string& name)
{
    std::ifstream in(std::filesystem::path(HOOP_TEST_DATA) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Files of the commercial formats, some of which share DST's header or have no magic at all.
struct ContentCase
{
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* fileName;
    const char* format; // "" for none
};

void PrintTo(const ContentCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<ContentCase> contentCases()
{
    using test::dstHeader;
    using test::FileBuilder;
    const auto dsb = dstHeader().barudan(9).barudan(0, 10, 10).barudan(24).bytes({0x1A}).data();
    const auto dsz = dstHeader().zsk(1, 20, 0).zsk(0, 10, -17).zsk(16).bytes({0x1A}).data();
    const auto sunstar = FileBuilder().padTo(0x100, 0).sunstar(7, 1, 1).sunstar(0).data();
    const auto barudanDat = FileBuilder().barudan(0, 1, 1).barudan(24).data();
    const auto toyota10o
        = FileBuilder().toyota10o(0x8A).toyota10o(0x80, 5, 5).toyota10o(0x87).data();
    return {
        // Real DST files are DST whatever their name says, never one of DST's look-alikes.
        {"DesignDstAsDsb", fixture("design1_0.dst"), "a.dsb", "dst"},
        {"DesignDstAsDsz", fixture("design1_1.dst"), "a.dsz", "dst"},
        {"DesignDstAsTap", fixture("design1_2.dst"), "a.tap", "dst"},
        {"StarDst", dataFile("Star.DST"), "Star.DST", "dst"},
        {"StarDstAsDsb", dataFile("Star.DST"), "Star.dsb", "dst"},
        {"ShamrockDstNoName", dataFile("shamrockin.dst"), "shamrockin", "dst"},
        {"SpiralboxDstAsDsz", dataFile("spiralbox.dst"), "spiralbox.dsz", "dst"},
        {"RandomEwDstAsDsb", dataFile("random1-ew.dst"), "r.dsb", "dst"},
        {"RandomPremierDstAsDsz", dataFile("random1-premier.dst"), "r.dsz", "dst"},
        // DSB and DSZ carry a DST header; their records tell them apart.
        {"Dsb", dsb, "a.dsb", "dsb"},
        {"DsbNamedDst", dsb, "a.dst", "dsb"},
        {"DsbNoName", dsb, "a", "dsb"},
        {"Dsz", dsz, "a.DSZ", "dsz"},
        {"DszNamedDst", dsz, "a.dst", "dsz"},
        {"DszNamedDsb", dsz, "a.dsb", "dsz"},
        {"TbfNamedDst", fixture("design1_0.tbf"), "a.dst", "tbf"},
        {"TbfNoName", fixture("design1_1.tbf"), "a", "tbf"},
        {"U01NamedDat", fixture("design1_0.u01"), "a.dat", "u01"},
        {"U00", fixture("design1_2.u01"), "a.u00", "u01"},
        // The DAT formats share their extension: Sunstar's records show it.
        {"SunstarDat", sunstar, "a.dat", "sunstar-dat"},
        {"SunstarDatNoName", sunstar, "a", "sunstar-dat"},
        {"BarudanDat", barudanDat, "a.dat", "barudan-dat"},
        {"BarudanDatNoName", barudanDat, "a", ""},
        // 10O's records are Barudan-like too; only the name tells.
        {"Toyota10o", toyota10o, "a.10o", "10o"},
        {"Toyota10oNamedDat", toyota10o, "a.dat", "barudan-dat"},
        {"StxNoName", FileBuilder().text("STX1.00").padTo(0x20, 0).data(), "a", "stx"},
    };
}

class ContentDetectTest : public ::testing::TestWithParam<ContentCase>
{
};

TEST_P(ContentDetectTest, ReadsTheFileAsWhatItIs)
{
    const ContentCase& c = GetParam();
    ASSERT_FALSE(c.bytes.empty());
    const std::span<const std::uint8_t> head(
        c.bytes.data(), std::min(c.bytes.size(), kFormatHeadSize));
    const StitchFormat* format = detectFormat(c.fileName, head);
    EXPECT_EQ(format == nullptr ? std::string_view() : format->name, std::string_view(c.format));
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentDetectTest, ::testing::ValuesIn(contentCases()),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormatTableTest, EveryRowIsComplete)
{
    for (const StitchFormat& f : stitchFormats()) {
        SCOPED_TRACE(std::string(f.name));
        EXPECT_FALSE(f.name.empty());
        EXPECT_FALSE(f.title.empty());
        EXPECT_FALSE(f.extensions.empty());
        EXPECT_TRUE(f.mimeType.starts_with("application/"));
        EXPECT_NE(f.read, nullptr);
        EXPECT_EQ(formatByName(f.name), &f);
    }
}

TEST(DesignLoadTest, UnknownAndEmptyFilesAreRefusedAndLeaveTheModel)
{
    Tembs model;
    const std::vector<std::uint8_t> dst = fixture("design1_0.dst");
    ASSERT_TRUE(loadDesign(dst, "a.dst", "a", model));
    const int stitches = model.stitchs();
    const std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
    EXPECT_EQ(loadDesign(text, "a.txt", "b", model).code, Status::Code::Ignored);
    EXPECT_EQ(loadDesign({}, "a.dst", "b", model).code, Status::Code::TooShort);
    EXPECT_EQ(model.stitchs(), stitches);
    EXPECT_EQ(model.dstfilename(), "a");
}

// Formats told by a magic of their own, on files built here (no reference fixture has them): the
// content wins over a lying extension, and a file without the magic goes by its name.
struct BuiltDetectCase
{
    std::string_view head;
    const char* fileName;
    const char* format;
};

class BuiltFormatDetectTest : public ::testing::TestWithParam<BuiltDetectCase>
{
};

TEST_P(BuiltFormatDetectTest, ReadsTheFileAsWhatItIs)
{
    const BuiltDetectCase& c = GetParam();
    std::vector<std::uint8_t> bytes(c.head.begin(), c.head.end());
    bytes.resize(kFormatHeadSize, 0);
    const StitchFormat* format = detectFormat(c.fileName, bytes);
    EXPECT_EQ(format == nullptr ? std::string_view() : format->name, std::string_view(c.format));
}

INSTANTIATE_TEST_SUITE_P(Cases, BuiltFormatDetectTest,
    ::testing::Values(BuiltDetectCase{"#PHB0003", "a.phb", "phb"},
        BuiltDetectCase{"#PHB0003", "a.pes", "phb"}, BuiltDetectCase{"#PHB0003", "a.txt", "phb"},
        BuiltDetectCase{"\x01\x02", "A.PHB", "phb"},
        // PHC, CSD, INB, EMD, MAX, NEW, SPX, STC and BRO have no sure sign: only their names tell
        // them.
        BuiltDetectCase{"#PHC0001", "a.phc", "phc"}, BuiltDetectCase{"#PHC0001", "a.txt", ""},
        BuiltDetectCase{"\x7C\x00\xC3", "a.csd", "csd"},
        BuiltDetectCase{"DESIGN:", "a.stc", "stc"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace hoop
