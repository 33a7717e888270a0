/*
 * Builds colour-sequence files byte by byte in memory, loads them into a small generated design
 * and checks which block colours, thread names and chart name result. Each test loads a design
 * first, because colours are applied to its blocks and a model without blocks ignores the file.
 * The cases cover too few records, a wrong magic, truncated data and oversized length bytes. Where
 * a file is refused, the colours taken before the call must still be there after it.
 */
#include "model/CodePage.h"
#include "model/Tembs.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <cstring>

using hoop::Tembs;
using hoop::test::DstBuilder;

namespace {

// One 80-byte record as the test wants it written. The two length overrides change only the stored
// length byte, not the text, so a record can claim more text than it holds.
struct Record
{
    std::string chart; // UTF-8; written in GBK
    std::uint32_t color;
    std::string thread;
    int chartLengthByte = -1; // overrides the length byte when >= 0
    int threadLengthByte = -1;
};

// Lays out a 7-byte header, with the magic at 0 and the count in bytes 5 and 6, low byte first,
// followed by 80 bytes for each record. A negative declaredCount means the real number of records;
// any other value is written as it is, so the header can disagree with the data. The magic must
// have at least three characters.
std::vector<std::uint8_t> hsq(
    const std::vector<Record>& records, int declaredCount = -1, const char* magic = "HSQ")
{
    const hoop::CodePage gbk("GBK");
    std::vector<std::uint8_t> out(7, 0);
    std::memcpy(out.data(), magic, 3);
    const int count = declaredCount >= 0 ? declaredCount : static_cast<int>(records.size());
    out[5] = static_cast<std::uint8_t>(count & 0xFF);
    out[6] = static_cast<std::uint8_t>(count >> 8);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::vector<std::uint8_t> r(80, 0xAA); // undefined bytes are not zero in real files
        // Writes a length byte at `at` and the text right after it. Nothing is clipped here, so
        // the text has to fit into what is left of the record.
        auto put = [&](std::size_t at, const std::string& text, int lengthByte) {
            r[at] = static_cast<std::uint8_t>(
                lengthByte >= 0 ? lengthByte : static_cast<int>(text.size()));
            std::memcpy(r.data() + at + 1, text.data(), text.size());
        };
        put(0, gbk.fromUtf8(records[i].chart), records[i].chartLengthByte);
        // The record's own number as decimal text, counted from 1: record 0 holds the length byte
        // 1 and then "1".
        put(21, std::to_string(i + 1), -1);
        const std::uint32_t c = records[i].color;
        // The colour goes in low byte first: 0x123456 becomes 56 34 12 00.
        r[44] = c & 0xFF;
        r[45] = (c >> 8) & 0xFF;
        r[46] = (c >> 16) & 0xFF;
        r[47] = (c >> 24) & 0xFF;
        put(48, gbk.fromUtf8(records[i].thread), records[i].threadLengthByte);
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

// A design of `colors` colour sections of one block each.
void loadDesign(Tembs& m, int colors)
{
    // Two stitches per section are needed because the reader drops an open block of a single
    // point. The last section gets no colour change after it, which would add one colour too many.
    DstBuilder d;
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

} // namespace

TEST(ColorFile, AppliesOnlyWhenEveryColourHasARecord)
{
    const std::vector<Record> five = {{"Madeira", 0x000001, "1001"}, {"Madeira", 0x000002, "1002"},
        {"马德拉", 0x000003, "金色"}, {"Madeira", 0x000004, "1004"}, {"Madeira", 0x000005, "1005"}};
    {
        SCOPED_TRACE("3 colours, 5 records: records 0-2 applied, chart from record 2");
        Tembs m;
        loadDesign(m, 3);
        ASSERT_TRUE(m.loadcolordata(hsq(five)));
        EXPECT_EQ(blockColors(m), (std::vector<std::uint32_t>{1, 2, 3}));
        EXPECT_EQ(m.colorcard(), "马德拉");
        EXPECT_EQ(m.Graphlist()[2]->colorname(), "金色");
    }
    {
        SCOPED_TRACE("5 colours, 3 records: only the chart name");
        Tembs m;
        loadDesign(m, 5);
        const auto before = blockColors(m);
        // Only the record at index 2 has the Chinese chart name, so finding it in the model shows
        // that the name came from there and not from the first record.
        const std::vector<Record> three(five.begin(), five.begin() + 3);
        ASSERT_TRUE(m.loadcolordata(hsq(three)));
        EXPECT_EQ(blockColors(m), before);
        EXPECT_EQ(m.colorcard(), "马德拉");
        EXPECT_EQ(m.Graphlist()[0]->colorname(), "");
    }
}

TEST(ColorFile, IgnoresWhatIsNotAColourSequence)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> bytes;
        hoop::Status::Code code;
    };
    // Without records hsq gives just the 7 header bytes. Padded to 12 they are accepted, while the
    // 11 bytes of the next case are ignored even though their magic is right.
    std::vector<std::uint8_t> zeroRecords = hsq({}, 0);
    zeroRecords.resize(12, 0); // count 0, 12 bytes
    std::vector<std::uint8_t> eleven = hsq({{"x", 1, "y"}});
    eleven.resize(11);
    const Case cases[] = {
        {"count 0, 12 bytes", zeroRecords, hoop::Status::Code::Ok},
        {"magic in lower case", hsq({{"a", 1, "b"}, {"a", 2, "b"}}, -1, "hsq"),
            hoop::Status::Code::Ignored},
        {"11 bytes", eleven, hoop::Status::Code::Ignored},
        {"empty", {}, hoop::Status::Code::Ignored},
    };
    for (const Case& c : cases) {
        Tembs m;
        loadDesign(m, 2);
        const auto before = blockColors(m);
        EXPECT_EQ(m.loadcolordata(c.bytes).code, c.code) << c.name;
        EXPECT_EQ(blockColors(m), before) << c.name;
        EXPECT_EQ(m.colorcard(), "default") << c.name;
    }
}

TEST(ColorFile, TruncatedFileIsAnErrorAndChangesNothing)
{
    Tembs m;
    loadDesign(m, 3);
    const auto before = blockColors(m);
    // Declares three records but holds two and a half.
    std::vector<std::uint8_t> bytes = hsq({{"A", 7, "x"}, {"A", 8, "y"}, {"A", 9, "z"}});
    // That is 207 bytes where three records need 247. The first two records are complete, yet
    // their colours 7 and 8 must not be applied either.
    bytes.resize(7 + 80 * 2 + 40);
    const hoop::Status s = m.loadcolordata(bytes);
    EXPECT_EQ(s.code, hoop::Status::Code::Truncated);
    EXPECT_FALSE(s.message.empty());
    EXPECT_EQ(blockColors(m), before);
    EXPECT_EQ(m.colorcard(), "default");
    // A declared count far above the file's size is the same error.
    EXPECT_EQ(m.loadcolordata(hsq({{"A", 7, "x"}}, 60000)).code, hoop::Status::Code::Truncated);
}

TEST(ColorFile, LengthBytesLargerThanTheirFieldAreClamped)
{
    Tembs m;
    loadDesign(m, 1);
    ASSERT_TRUE(m.loadcolordata(hsq({{" Isacord\t", 0x123456, "thread", 255, 255}})));
    // The chart name takes its 20-byte field (trimmed), the thread name its 30-byte field.
    EXPECT_EQ(m.colorcard().substr(0, 7), "Isacord");
    // The claimed length runs past the text into the 0xAA filler, so only the start and an upper
    // bound are checked. The bound allows three UTF-8 bytes for each byte of the field.
    EXPECT_LE(m.colorcard().size(), 20u * 3);
    EXPECT_EQ(m.Graphlist()[0]->Color(), 0x123456u);
    EXPECT_EQ(m.Graphlist()[0]->colorname().substr(0, 6), "thread");
    EXPECT_LE(m.Graphlist()[0]->colorname().size(), 30u * 3);
}

TEST(ColorFile, DesignWithoutBlocksIgnoresTheFile)
{
    Tembs m;
    EXPECT_EQ(m.loadcolordata(hsq({{"A", 1, "x"}})).code, hoop::Status::Code::Ignored);
    // The same missing path gives Ignored here and NotFound once a design is loaded, so the check
    // for blocks has to come before the file is opened.
    EXPECT_EQ(m.loadcolorfile("/no/such/file.hsq").code, hoop::Status::Code::Ignored);
    Tembs loaded;
    loadDesign(loaded, 1);
    EXPECT_EQ(loaded.loadcolorfile("/no/such/file.hsq").code, hoop::Status::Code::NotFound);
}
