#include "app/pricing/TotalReport.h"
#include "app/pricing/FolderDesigns.h"
#include "app/pricing/ReportText.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace hoop {
namespace {

namespace fs = std::filesystem;

PricingOptions exampleShop()
{
    PricingOptions o;
    o.start = 5000;
    o.startAmount = 10.0;
    leaveStart(o);
    o.ranges[0].high = 20000;
    o.ranges[0].price = 0.8;
    leaveHigh(o, 0);
    o.ranges[1].high = 50000;
    o.ranges[1].price = 0.6;
    leaveHigh(o, 1);
    leaveHigh(o, 2);
    return o;
}

ReportDesign design(std::string name, std::int64_t stitches, double w, double h)
{
    return {std::move(name), true, stitches, w, h};
}

// A folder with a Chinese name: names that are cut inside and at the edge of a double-byte
// character, every price rule and an unreadable design.
ReportRequest cjkFolder()
{
    ReportRequest r;
    r.folder = "/shop/订单/";
    r.options = exampleShop();
    r.designs = {design("花样一号", 4000, 85.3, 120.05), design("rose.big", 5000, 10, 20),
        design("一二三四五六七八九十一二三四五六七八九十", 10000, 100.5, 3),
        design("abcdefghijklmnopqrstuvwxyzab", 20000, 1, 2), design("big", 60000, 300, 200),
        ReportDesign{"broken", false, 0, 0, 0},
        design(std::string(27, 'a') + "花", 50000, 0.1, 0.2)};
    return r;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(TotalReport, CjkFolderGivesTheExactBytesInGbk)
{
    const CodePage gbk("GBK");
    const TotalReport report = makeTotalReport(cjkFolder(), gbk);
    ASSERT_FALSE(report.missing);
    EXPECT_EQ(report.bytes, readFile(HOOP_TEST_DATA "/pricing/total-cjk.txt"));
    EXPECT_EQ(report.unreadable, 1u);
    EXPECT_EQ(report.stitches, 149000);
    EXPECT_NEAR(report.amount, 40.0, 1e-9);
}

TEST(TotalReport, DecimalSeparatorOfTheLocale)
{
    const CodePage gbk("GBK");
    ReportRequest r = cjkFolder();
    r.decimalPoint = ",";
    const std::string text = gbk.toUtf8(makeTotalReport(r, gbk).bytes);
    EXPECT_NE(
        text.find("85,3 * 120,05       4000           --             10,00"), std::string::npos);
    EXPECT_NE(text.find("10000          0,8            8,00 "), std::string::npos);
    EXPECT_NE(text.find("汇总:40,00\r\n"), std::string::npos);
}

TEST(TotalReport, EmptyFolderHasTitleHeaderTwoRulesAndAZeroSummary)
{
    const CodePage gbk("GBK");
    ReportRequest r;
    r.folder = "/home/ann/designs/"; // 18 characters: 36 spaces
    const std::string text = gbk.toUtf8(makeTotalReport(r, gbk).bytes);
    const std::string rule(95, '-');
    const std::string expected = std::string(36, ' ') + r.folder + "\r\n\r\n" + "编号  文件名"
        + std::string(24, ' ') + "尺寸（mm）" + std::string(10, ' ') + "针数" + std::string(11, ' ')
        + "单价" + std::string(11, ' ') + "金额" + std::string(11, ' ') + "\r\n" + rule + "\r\n"
        + rule + "\r\n" + "数量：0" + std::string(41, ' ') + "总针数: 0" + std::string(24, ' ')
        + "汇总:0.00\r\n";
    EXPECT_EQ(text, expected);
}

TEST(TotalReport, TitleIsCentredOnlyForShortFolders)
{
    const CodePage gbk("GBK");
    struct Case
    {
        std::size_t length;
        std::size_t spaces;
    };
    for (const Case c : {Case{20, 35}, Case{89, 0}, Case{94, 0}, Case{100, 0}}) {
        ReportRequest r;
        r.folder = "/" + std::string(c.length - 2, 'x') + "/";
        const std::string bytes = makeTotalReport(r, gbk).bytes;
        EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), std::string(c.spaces, ' ') + r.folder)
            << c.length;
    }
}

TEST(TotalReport, MissingBoxStopsTheReport)
{
    const CodePage gbk("GBK");
    ReportRequest r = cjkFolder();
    r.options.ranges[1].price.reset();
    const TotalReport report = makeTotalReport(r, gbk);
    EXPECT_EQ(report.missing, PriceBox::Price2);
    EXPECT_TRUE(report.bytes.empty());
}

std::size_t charLength(unsigned char lead)
{
    return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// The byte of `line` (UTF-8) where display column `column` starts, counting one column for a
// character below U+0100 (lead byte below C4) and two for any other; none when a wide
// character straddles the column or the line is shorter.
std::optional<std::size_t> byteAtColumn(const std::string& line, std::size_t column)
{
    std::size_t width = 0;
    std::size_t i = 0;
    while (i < line.size() && width < column) {
        const auto lead = static_cast<unsigned char>(line[i]);
        width += lead < 0xC4 ? 1 : 2;
        i += charLength(lead);
    }
    return width == column && i < line.size() ? std::optional<std::size_t>(i) : std::nullopt;
}

// The report as it is read on a UTF-8 desktop: valid UTF-8, and every column of every row
// starting at the same display column as its heading, the long Chinese name included.
TEST(TotalReport, Utf8ReportKeepsItsColumnsByDisplayWidth)
{
    const CodePage utf8("UTF-8");
    const CodePage gbk("GBK");
    ReportRequest r = cjkFolder();
    // A name from a Windows machine, in GBK bytes: read in the names' code page.
    r.designs.push_back(design(gbk.fromUtf8("旧花样"), 100, 1, 1));
    const std::string text = makeTotalReport(r, utf8, gbk).bytes;
    EXPECT_EQ(utf8.toUtf8(text), text) << "not UTF-8";
    EXPECT_NE(text.find("旧花样"), std::string::npos);

    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    // Headings: 编号 6, 文件名 30, 尺寸 20, then 针数, 单价 and 金额 15 each.
    const std::size_t starts[] = {0, 6, 36, 56, 71, 86};
    for (std::size_t row : {2, 4, 5, 6, 7, 8}) { // the header and five priced rows
        const std::string& line = lines.at(row);
        for (std::size_t start : starts) {
            const auto at = byteAtColumn(line, start);
            ASSERT_TRUE(at) << "row " << row << " has no column " << start << ": " << line;
            // Each field starts right there, after a space (or at the line's start).
            EXPECT_NE(line[*at], ' ') << "row " << row << " column " << start << ": " << line;
            if (*at > 0) {
                EXPECT_EQ(line[*at - 1], ' ') << "row " << row << ": " << line;
            }
        }
    }
    EXPECT_EQ(lines.at(2).substr(0, 6), "编号");
}

// A value wider than its column never runs into the next one.
TEST(TotalReport, AValueWiderThanItsColumnKeepsASpace)
{
    ReportRequest r;
    r.folder = "/shop/";
    r.options.start = 0;
    r.options.ranges[0] = {0, 1000000, 0.12345678901234}; // 16 characters
    r.designs = {design("wide", 100, 1, 1)};
    const CodePage utf8("UTF-8");
    const std::string text = makeTotalReport(r, utf8).bytes;
    EXPECT_NE(text.find("0.12345678901234 0.01"), std::string::npos) << text;
}

TEST(ReportText, CutsAndPadsByDisplayColumns)
{
    struct Case
    {
        const char* codePage;
        std::string text;
        std::string bytes; // after a cut to 28 columns and padtext to 30, as UTF-8
        std::size_t size; // bytes in the code page
    };
    const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";
    const std::string fourteen = "一二三四五六七八九十一二三四";
    const Case cases[] = {
        {"GBK", twenty, fourteen + "  ", 30},
        {"GBK", std::string(28, 'z'), std::string(28, 'z') + "  ", 30},
        // The cut falls inside the last character: it is dropped, not halved.
        {"GBK", std::string(27, 'a') + "花", std::string(27, 'a') + "   ", 30},
        // A character GBK keeps in two bytes takes two columns, whatever its code.
        {"GBK", "10×10", "10×10" + std::string(24, ' '), 30},
        // A character the code page lacks is one '?' of one column.
        {"CP1252", "花样", "??" + std::string(28, ' '), 30},
        // UTF-8: Chinese characters are three bytes but two columns, and the cut is in columns.
        {"UTF-8", twenty, fourteen + "  ", 44},
        {"UTF-8", std::string(27, 'a') + "花", std::string(27, 'a') + "   ", 30},
    };
    for (const Case& c : cases) {
        const CodePage cp(c.codePage);
        const ReportEncoder encoder(cp);
        const ReportCell cell = padtext(encoder.encode(c.text, 28), -15);
        EXPECT_EQ(cp.toUtf8(cell.bytes), c.bytes) << c.codePage << " " << c.text;
        EXPECT_EQ(cell.bytes.size(), c.size) << c.codePage << " " << c.text;
    }
    const CodePage gbk("GBK");
    const ReportEncoder encoder(gbk);
    EXPECT_EQ(padtext(encoder.encode("ab"), 3).bytes, "    ab"); // w > 0 pads in front
    EXPECT_EQ(padtext(encoder.encode("abcdefg"), 3).bytes, "abcdefg"); // never cut
}

TEST(ReportText, NamesFromTheFileSystemInTheCodePageAreTakenAsSuch)
{
    const CodePage gbk("GBK");
    const ReportEncoder encoder(gbk);
    const std::string gbkBytes = gbk.fromUtf8("花样");
    EXPECT_EQ(encoder.textOf(gbkBytes), "花样");
    EXPECT_EQ(encoder.textOf("花样"), "花样");
    // Line breaks and other controls in a name cannot break the report's lines.
    EXPECT_EQ(encoder.printableTextOf("a\nb\r\t\x7f花"), "a?b???花");
}

TEST(ReportText, Numbers)
{
    EXPECT_EQ(formatGeneral(0.8, "."), "0.8");
    EXPECT_EQ(formatGeneral(0, "."), "0");
    EXPECT_EQ(formatGeneral(-0.0, "."), "0");
    EXPECT_EQ(formatGeneral(1.5, ","), "1,5");
    EXPECT_EQ(formatGeneral(0.1 + 0.2, "."), "0.3"); // 15 significant digits
    EXPECT_EQ(formatFixed2(12.000000000000002, "."), "12.00");
    EXPECT_EQ(formatFixed2(4.0008, ","), "4,00");
    EXPECT_EQ(formatFixed2(1e20, "."), "100000000000000000000.00");
}

class FolderDesignsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        dir_ = fs::path(testing::TempDir())
            / ("hoop-pricing-"
                + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void designOf(const fs::path& path, int stitches)
    {
        test::DstBuilder b;
        for (int i = 0; i < stitches; ++i) {
            b.stitch(10, i % 2 == 0 ? 5 : -5);
        }
        b.save(path.string());
    }

    fs::path dir_;
};

TEST_F(FolderDesignsTest, ListsDesignsOfAnyExtensionCaseAndMarksUnreadableOnes)
{
    designOf(dir_ / "花样.dst", 40);
    designOf(dir_ / "rose.big.DST", 7);
    std::ofstream(dir_ / "broken.dst") << "short";
    std::ofstream(dir_ / "notes.txt") << "not a design";
    std::ofstream(dir_ / ".dst") << "no name";
    fs::create_directory(dir_ / "folder.dst");

    std::vector<ReportDesign> designs;
    std::vector<std::string> failed;
    const Status s = readFolderDesigns(dir_.string(), designs,
        [&](const std::string& path, const Status&) { failed.push_back(path); });
    ASSERT_TRUE(s) << s.message;
    std::map<std::string, ReportDesign> byName;
    for (const ReportDesign& d : designs) {
        byName[d.name] = d;
    }
    ASSERT_EQ(byName.size(), 3u);
    EXPECT_TRUE(byName["花样"].readable);
    EXPECT_EQ(byName["rose.big"].stitches, 7);
    EXPECT_GT(byName["花样"].width, 0);
    EXPECT_FALSE(byName["broken"].readable);
    EXPECT_EQ(failed, std::vector<std::string>{(dir_ / "broken.dst").string()});

    // The order is the directory's own, as the browser lists it.
    std::vector<std::string> order;
    for (const fs::directory_entry& e : fs::directory_iterator(dir_)) {
        const std::string n = e.path().filename().string();
        if (n.size() > 4 && (n.ends_with(".dst") || n.ends_with(".DST")) && !e.is_directory()) {
            order.push_back(n.substr(0, n.size() - 4));
        }
    }
    std::vector<std::string> listed;
    for (const ReportDesign& d : designs) {
        listed.push_back(d.name);
    }
    EXPECT_EQ(listed, order);
}

TEST_F(FolderDesignsTest, MissingFolderIsAnErrorThatNamesIt)
{
    std::vector<ReportDesign> designs{ReportDesign{}};
    const Status s = readFolderDesigns((dir_ / "gone").string(), designs);
    EXPECT_EQ(s.code, Status::Code::NotFound);
    EXPECT_NE(s.message.find("gone"), std::string::npos);
    EXPECT_TRUE(designs.empty());
}

} // namespace
} // namespace hoop
