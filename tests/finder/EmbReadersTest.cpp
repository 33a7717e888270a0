/*
 * Tests the readers that take design figures, summary texts and the preview bitmap out of EMB
 * files, and the compound-file storage that holds those streams. Real sample files go through the
 * path-based readers and are compared with known values. The parsing rules are then tested on
 * hand-made streams passed straight to the parsers, where single bytes can be set or cut off. Last
 * come damaged containers, for which the readers must fail and also reset their outputs, and the
 * storage class on its own.
 */
#include "finder/readers/EmbDesignInfo.h"
#include "finder/readers/EmbIcon.h"
#include "finder/readers/EmbSummaryInfo.h"
#include "finder/readers/TStructuredStorage.h"

#include "support/EmbBuilder.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace hoop {
namespace {

using test::Bytes;

const std::string kData = HOOP_TEST_DATA "/finder/";

// Gives an empty vector when the file cannot be opened, so callers check the size before they use
// the bytes.
Bytes readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Values read once from the files with `gsf cat` and a short Python script (struct, zlib).
struct EmbFixture
{
    const char* file;
    int colors;
    int stitches;
    int width; // tenths of a millimetre
    int height;
    const char* title;
};

class EmbFixtures : public ::testing::TestWithParam<EmbFixture>
{
};

TEST_P(EmbFixtures, DesignInformationSummaryAndPreview)
{
    const EmbFixture& f = GetParam();
    const std::string path = kData + f.file;
    ASSERT_TRUE(TStructuredStorage::IsStorageFile(path));

    TEmbDesignInfo info;
    ASSERT_TRUE(ReadEmbDesignInfo(path, info));
    EXPECT_EQ(info.colors, f.colors);
    EXPECT_EQ(info.stitches, f.stitches);
    EXPECT_EQ(info.width, f.width);
    EXPECT_EQ(info.height, f.height);

    tbeizhuinfo texts;
    ASSERT_TRUE(ReadEmbSummaryInfo(path, texts, CodePage()));
    EXPECT_EQ(texts.biaoti, f.title);
    EXPECT_EQ(texts.xiangmu, "");
    EXPECT_EQ(texts.zuozhe, "");
    EXPECT_EQ(texts.key, "");
    EXPECT_EQ(texts.beizhu, "");

    // Every one carries a 100 x 100, 8-bit bitmap file of 11078 bytes.
    Bytes bmp;
    ASSERT_TRUE(ReadEmbIconData(path, bmp));
    ASSERT_EQ(bmp.size(), 11078u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
}

INSTANTIATE_TEST_SUITE_P(Files, EmbFixtures,
    ::testing::Values(EmbFixture{"samples/random1-wilcom.EMB", 10, 156, 947, 969, "random1-wilcom"},
        EmbFixture{"samples/random1-wilcom-e2006.EMB", 10, 156, 947, 969, "random1-wilcom-e2006"},
        EmbFixture{"samples/scene-wilcom.EMB", 3, 147, 1150, 1126, "scene-wilcom"},
        EmbFixture{"samples/spiralbox-wilcom.EMB", 16, 125, 363, 362, "spiralbox-wilcom"},
        EmbFixture{"more/Star.EMB", 2, 2552, 591, 623, "Star"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must differ within the
        // suite. The folder is dropped and other characters replaced: "more/Star.EMB" becomes
        // "Star_EMB".
        std::string name = info.param.file;
        name = name.substr(name.find('/') + 1);
        for (char& c : name) {
            // The cast matters: std::isalnum is undefined for negative char values.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// Copies bytes because the offset need not be aligned for a double. The caller makes sure that at
// + 8 lies within the buffer.
void putDouble(Bytes& b, std::size_t at, double v)
{
    std::memcpy(b.data() + at, &v, sizeof v);
}

TEST(EmbDesignInfo, ByteFiftyTwoSelectsTheBase)
{
    Bytes stream(600, 0);
    // The colour count sits at base + 308. Both places are filled with different values, so the
    // result shows which base was used.
    stream[308] = 7; // base 0
    stream[324] = 9; // base 16
    stream[52] = 30;
    EXPECT_EQ(parseEmbDesignInfo(stream).colors, 7);
    stream[52] = 32;
    EXPECT_EQ(parseEmbDesignInfo(stream).colors, 9);
}

TEST(EmbDesignInfo, SizesRoundHalfAwayFromZero)
{
    struct Case
    {
        double value;
        int tenths;
    };
    // One tenth of a millimetre is 18 units: 27 / 18 = 1.5 gives 2, 9 / 18 = 0.5 gives 1, and
    // 17046 / 18 is exactly 947. Values that fit no int, and those that are not finite, give 0
    // instead of an undefined conversion.
    const Case cases[] = {{27, 2}, {9, 1}, {8.99, 0}, {-9, -1}, {17046, 947}, {1e300, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0}};
    for (const Case& c : cases) {
        Bytes stream(600, 0);
        stream[52] = 30;
        putDouble(stream, 428, c.value);
        putDouble(stream, 440, c.value);
        const TEmbDesignInfo info = parseEmbDesignInfo(stream);
        EXPECT_EQ(info.height, c.tenths) << c.value;
        EXPECT_EQ(info.width, c.tenths) << c.value;
    }
}

TEST(EmbDesignInfo, ValuesBeyondAShortStreamReadAsZero)
{
    Bytes stream = test::makeDesignInfoStream(12, 3456, 999, 555);
    // Each value is checked against the end on its own, so a field that is cut off reads as zero
    // without losing the colours before it.
    stream.resize(16 + 332 + 2); // colours present, stitches cut in half, sizes gone
    const TEmbDesignInfo info = parseEmbDesignInfo(stream);
    EXPECT_EQ(info.colors, 12);
    EXPECT_EQ(info.stitches, 0);
    EXPECT_EQ(info.width, 0);
    EXPECT_EQ(info.height, 0);
    EXPECT_EQ(parseEmbDesignInfo({}).colors, 0);
}

// Lists the texts in the order the stream stores them, so one comparison also shows a text that
// landed in the wrong field.
std::vector<std::string> texts(const tbeizhuinfo& t)
{
    return {t.biaoti, t.xiangmu, t.zuozhe, t.key, t.beizhu};
}

TEST(EmbSummaryInfo, WordScan)
{
    const CodePage gbk("GBK");
    // An empty title (L = 1) is stored and the scan goes on with the subject.
    EXPECT_EQ(texts(parseEmbSummaryInfo(
                  test::makeSummaryStream({"", "Subject", "Me", "rose", "note"}), gbk)),
        (std::vector<std::string>{"", "Subject", "Me", "rose", "note"}));
    // The word 30 inside a text, at a word boundary from offset 192, is taken as a further
    // text; the text that holds it ends at its first zero byte.
    std::string trap = "abcd";
    // The explicit length 10 keeps the zero bytes in the string. "abcd" is four bytes long, which
    // leaves the inner 30 on a word boundary; the 3 after it counts "xy" and its terminator. The
    // scan does not skip over a text it has stored, so it finds "xy" second and "Subject" moves to
    // third place.
    trap += std::string("\x1e\0\0\0\x03\0\0\0xy", 10);
    EXPECT_EQ(texts(parseEmbSummaryInfo(test::makeSummaryStream({trap, "Subject"}), gbk)),
        (std::vector<std::string>{"abcd\x1e", "xy", "Subject", "", ""}));
    // Texts are in the ANSI code page: GBK bytes of 玫瑰 (rose).
    EXPECT_EQ(
        parseEmbSummaryInfo(test::makeSummaryStream({"\xC3\xB5\xB9\xE5"}), gbk).biaoti, "玫瑰");
}

TEST(EmbSummaryInfo, ShortAndTruncatedStreams)
{
    const CodePage gbk("GBK");
    Bytes stream = test::makeSummaryStream({"Title", "Subject"});
    // A length running past the end ends the scan; what was found stays.
    Bytes cut(stream.begin(), stream.begin() + 192 + 16 + 4 + 4 + 3);
    EXPECT_EQ(
        texts(parseEmbSummaryInfo(cut, gbk)), (std::vector<std::string>{"Title", "", "", "", ""}));
    Bytes huge = stream;
    huge[192 + 8] = 0xFF;
    huge[192 + 9] = 0xFF;
    huge[192 + 10] = 0xFF;
    huge[192 + 11] = 0xFF;
    EXPECT_EQ(parseEmbSummaryInfo(huge, gbk).biaoti, "");
    // Shorter than 196 bytes: five empty texts.
    EXPECT_EQ(texts(parseEmbSummaryInfo(Bytes(195, 30), gbk)), std::vector<std::string>(5));
}

TEST(EmbIcon, InflatesExactlyTheDeclaredSize)
{
    const Bytes bmp = test::makeBmp(3, 2, 255, 0, 0);
    Bytes out;
    ASSERT_TRUE(inflateEmbIcon(test::makeIconStream(bmp), out));
    EXPECT_EQ(out, bmp);

    struct Case
    {
        const char* name;
        Bytes stream;
        Status::Code code;
    };
    // Cutting six bytes removes more than the four-byte checksum that ends zlib data, so
    // compressed data is lost too.
    Bytes truncated = test::makeIconStream(bmp);
    truncated.resize(truncated.size() - 6);
    Bytes garbage = test::makeIconStream(bmp);
    garbage[6] ^= 0xFF;
    // The bitmap is tiny, so TooLarge can come only from the declared size. One byte more or less
    // than the real size is refused as well: the declaration has to match what the data inflates
    // to.
    const Case cases[] = {
        {"declaredFourGigabytes", test::makeIconStream(bmp, 0xFFFFFFFFu), Status::Code::TooLarge},
        {"declaredLarger", test::makeIconStream(bmp, static_cast<std::uint32_t>(bmp.size() + 1)),
            Status::Code::BadData},
        {"declaredSmaller", test::makeIconStream(bmp, static_cast<std::uint32_t>(bmp.size() - 1)),
            Status::Code::BadData},
        {"declaredZero", test::makeIconStream(bmp, 0), Status::Code::BadData},
        {"truncated", truncated, Status::Code::BadData},
        {"notZlib", garbage, Status::Code::BadData},
        {"threeBytes", Bytes{1, 2, 3}, Status::Code::BadData},
    };
    for (const Case& c : cases) {
        Bytes bitmap = {1};
        EXPECT_EQ(inflateEmbIcon(c.stream, bitmap).code, c.code) << c.name;
        EXPECT_TRUE(bitmap.empty()) << c.name;
    }
}

// Damaged compound files and files that are none: every reader fails with zero values.
class BadCompoundFiles : public ::testing::Test
{
protected:
    // Writes the bytes to a file and runs the three path-based readers on it. Each output starts
    // with a value that is not empty, so a reader that fails without resetting it is caught.
    void expectZero(const Bytes& bytes, const char* name)
    {
        const std::string path = dir_.file(std::string(name) + ".emb");
        ASSERT_TRUE(test::writeFile(path, bytes));
        TEmbDesignInfo info;
        info.stitches = 5;
        EXPECT_FALSE(ReadEmbDesignInfo(path, info)) << name;
        EXPECT_EQ(info.stitches, 0) << name;
        EXPECT_EQ(info.colors, 0) << name;
        tbeizhuinfo summary;
        summary.key = "x";
        EXPECT_FALSE(ReadEmbSummaryInfo(path, summary, CodePage())) << name;
        EXPECT_EQ(summary.key, "") << name;
        Bytes bmp = {1};
        EXPECT_FALSE(ReadEmbIconData(path, bmp)) << name;
        EXPECT_TRUE(bmp.empty()) << name;
    }

    test::TempDir dir_;
};

// Neither this nor set32 checks bounds, and both use the host's byte order, which has to be
// little-endian to match the file format.
std::uint32_t get32(const Bytes& b, std::size_t at)
{
    std::uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

void set32(Bytes& b, std::size_t at, std::uint32_t v)
{
    std::memcpy(b.data() + at, &v, 4);
}

// The directory entry (128 bytes, in the first directory sector) of the stream of `size` bytes.
std::size_t entryOfSize(const Bytes& file, std::uint32_t size)
{
    // The header field at 0x30 is the number of the first directory sector. Sector 0 follows the
    // 512-byte header, so sector n starts at 512 + 512 * n.
    const std::size_t dir = 512 + 512 * std::size_t{get32(file, 0x30)};
    for (std::size_t at = dir; at < dir + 512; at += 128) {
        // Byte 66 is the entry's type, where 2 means a stream, and the stream size is at 120.
        if (file[at + 66] == 2 && get32(file, at + 120) == size) {
            return at;
        }
    }
    // Zero can mean "not found" because the directory never starts before offset 512.
    return 0;
}

TEST_F(BadCompoundFiles, EveryReaderFailsSilently)
{
    const Bytes good = readBytes(kData + "more/Star.EMB");
    ASSERT_GT(good.size(), 4096u);

    expectZero(Bytes{'n', 'o', 't', ' ', 'O', 'L', 'E'}, "plainFile");
    expectZero(Bytes(good.begin(), good.begin() + 512), "headerOnly");
    expectZero(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 3)),
        "truncated");
    // A sound container that lacks the streams the readers ask for must fail in the same way as a
    // damaged one.
    expectZero(test::makeCompoundFile({{"Other", Bytes(100, 1)}}), "noStreams");

    // A chain of sectors that loops back on itself: a stream of 9000 bytes (big sectors) whose
    // first sector points to itself in the allocation table.
    const Bytes payload(9000, 7);
    // The streams carry the names the readers look for, so the readers get as far as following the
    // chains. At 4096 bytes or more a stream lies in ordinary sectors, not in the mini stream.
    Bytes loop = test::makeCompoundFile({{"\x05WilcomDesignInformationDDD", payload},
        {"\x05SummaryInformation", payload}, {"DESIGN_ICON", payload}});
    // The header field at 0x4C names the first sector of the allocation table, which has one
    // four-byte entry for each sector.
    const std::size_t fat = 512 + 512 * std::size_t{get32(loop, 0x4C)};
    for (std::size_t entry = entryOfSize(loop, 9000), n = 0; entry != 0 && n < 3; ++n) {
        const std::uint32_t first = get32(loop, entry + 116);
        set32(loop, fat + 4 * first, first);
        // The search goes by size, so changing the size makes the next call find another stream.
        // Sizes 9001 to 9003 still need 18 sectors, as 9000 does.
        set32(loop, entry + 120, 9001 + static_cast<std::uint32_t>(n)); // mark it done
        entry = entryOfSize(loop, 9000);
    }
    expectZero(loop, "fatLoop");
}

TEST_F(BadCompoundFiles, DirectoryCycle)
{
    Bytes file = test::makeCompoundFile({{"A", Bytes(10, 1)}, {"B", Bytes(10, 2)}});
    // Make every entry name every other entry as both of its siblings.
    const std::size_t dir = 512 + 512 * std::size_t{get32(file, 0x30)};
    // Entry 0 is the root, and entries 1 and 2 are the streams. Offsets 68 and 72 hold the left
    // and right sibling, and 3 - e turns 1 into 2 and 2 into 1. A search that does not notice
    // visited entries would never end here.
    for (std::uint32_t e = 1; e < 3; ++e) {
        set32(file, dir + 128 * e + 68, 3 - e);
        set32(file, dir + 128 * e + 72, 3 - e);
    }
    expectZero(file, "directoryCycle");
}

TEST(StructuredStorage, StreamsFoundByExactName)
{
    const Bytes file = test::makeCompoundFile({{"\x05Name", Bytes{1, 2, 3}}});
    TStructuredStorage storage;
    ASSERT_TRUE(storage.OpenStorageData(file));
    Bytes contents;
    EXPECT_TRUE(storage.OpenStream("\x05Name", contents));
    EXPECT_EQ(contents, (Bytes{1, 2, 3}));
    EXPECT_EQ(storage.OpenStream("Name", contents).code, Status::Code::NotFound);
    // The last argument limits the size: three bytes against a limit of two. The contents are
    // emptied, not cut to fit.
    EXPECT_EQ(storage.OpenStream("\x05Name", contents, 2).code, Status::Code::TooLarge);
    EXPECT_TRUE(contents.empty());
    // A folder and a missing path are simply no storage files; neither is reported as an error.
    EXPECT_FALSE(TStructuredStorage::IsStorageFile("/"));
    EXPECT_FALSE(TStructuredStorage::IsStorageFile("/nonexistent.emb"));
}

} // namespace
} // namespace hoop
