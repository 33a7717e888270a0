#include "cli/Commands.h"
#include "formats/DesignLoad.h"
#include "model/CodePage.h"
#include "model/Tembs.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct HoopRun
{
    int status;
    std::string out;
    std::string err;
};

HoopRun hoopRun(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = hoop::cli::runHoop(args, out, err);
    return {status, out.str(), err.str()};
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PriceCommand : public testing::Test
{
protected:
    void SetUp() override
    {
        dir_ = fs::path(testing::TempDir())
            / ("hoop-price-"
                + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "designs");
        designOf(dir_ / "designs" / "花样.dst", 40);
        designOf(dir_ / "designs" / "small.DST", 7);
    }
    void TearDown() override { fs::remove_all(dir_); }

    static void designOf(const fs::path& path, int stitches)
    {
        hoop::test::DstBuilder b;
        for (int i = 0; i < stitches; ++i) {
            b.stitch(10, i % 2 == 0 ? 5 : -5);
        }
        b.save(path.string());
    }

    std::string folder() const { return (dir_ / "designs").string(); }

    fs::path dir_;
};

TEST_F(PriceCommand, PricesEveryDesignAndWritesTheReportToOutputOrAFile)
{
    std::ofstream(dir_ / "designs" / "broken.dst") << "too short";
    const std::vector<std::string> args = {"price", "--start", "10:2.5", "--up-to", "30:1",
        "--up-to", "100:0.5", "--codepage", "GBK", folder()};
    const HoopRun r = hoopRun(args);
    // A design that cannot be read is said and fails the run, but the report is all there.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("broken.dst"), std::string::npos) << r.err;
    const std::string text = hoop::CodePage("GBK").toUtf8(r.out);
    EXPECT_EQ(text.substr(0, text.find("\r\n")).back(), '/');
    EXPECT_NE(text.find(folder() + "/\r\n"), std::string::npos);
    // 7 stitches: the start amount; 40: the second range, 40 x 0.5 / 1000.
    EXPECT_NE(text.find("7              --             2.50 "), std::string::npos) << text;
    EXPECT_NE(text.find("40             0.5            0.02 "), std::string::npos) << text;
    EXPECT_NE(text.find("broken                        无法读取"), std::string::npos) << text;
    EXPECT_NE(text.find("总针数: 47"), std::string::npos) << text;
    EXPECT_NE(text.find("汇总:2.52\r\n"), std::string::npos) << text;

    std::vector<std::string> toFile = args;
    toFile.insert(toFile.end() - 1, {"-o", (dir_ / "total.txt").string()});
    const HoopRun saved = hoopRun(toFile);
    EXPECT_EQ(saved.status, 1);
    EXPECT_TRUE(saved.out.empty());
    EXPECT_EQ(readFile(dir_ / "total.txt"), r.out);

    // Without --codepage: the locale's character set (the tests run in C.UTF-8), the same
    // columns, names decoded.
    std::vector<std::string> inLocale = args;
    inLocale.erase(inLocale.end() - 3, inLocale.end() - 1);
    const HoopRun utf8 = hoopRun(inLocale);
    EXPECT_EQ(utf8.out, text);
    EXPECT_NE(utf8.out.find("花样"), std::string::npos);
}

TEST_F(PriceCommand, EveryFormatTheBrowserListsIsPriced)
{
    // A PES design beside the DST files, a damaged JEF file and a file that is no design.
    fs::copy_file(HOOP_TEST_DATA "/formats/design1_0.pes", dir_ / "designs" / "tulip.PES");
    std::ofstream(dir_ / "designs" / "bad.jef") << "x";
    std::ofstream(dir_ / "designs" / "notes.txt") << "notes";
    hoop::Tembs tulip;
    ASSERT_TRUE(hoop::loadDesignFile(dir_ / "designs" / "tulip.PES", tulip));
    const HoopRun r = hoopRun({"price", "--codepage", "GBK", folder()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("bad.jef"), std::string::npos) << r.err;
    const std::string text = hoop::CodePage("GBK").toUtf8(r.out);
    EXPECT_NE(text.find("tulip  "), std::string::npos) << text;
    EXPECT_NE(text.find("bad                           无法读取"), std::string::npos) << text;
    EXPECT_EQ(text.find("notes"), std::string::npos) << text;
    EXPECT_NE(text.find("总针数: " + std::to_string(47 + tulip.stitchs())), std::string::npos)
        << text;
}

TEST_F(PriceCommand, WrongUsageAndMissingFoldersAreClearErrors)
{
    struct Case
    {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const std::string f = folder();
    const Case cases[] = {
        {{"price"}, 2, "give one folder"},
        {{"price", f, f}, 2, "give one folder"},
        {{"price", "--start", "10", f}, 2, "--start wants N:AMOUNT"},
        {{"price", "--start", "a:1", f}, 2, "--start wants N:AMOUNT"},
        {{"price", "--start", "-5:1", f}, 2, "--start wants N:AMOUNT"},
        {{"price", "--up-to", "100:1.2.3", f}, 2, "--up-to wants H:PRICE"},
        {{"price", "--up-to", "100:", f}, 2, "--up-to wants H:PRICE"},
        {{"price", "--up-to", "1:1", "--up-to", "2:1", "--up-to", "3:1", "--up-to", "4:1", f}, 2,
            "at most three"},
        {{"price", "--up-to", "1000:1", "--up-to", "500:2", f}, 2, "increasing order"},
        {{"price", "--up-to", "1000:1", "--up-to", "1000:2", f}, 2, "increasing order"},
        {{"price", "--start", "100:1", "--up-to", "50:2", f}, 2, "increasing order"},
        {{"price", "--codepage", "NO-SUCH-PAGE", f}, 2, "unknown code page"},
        {{"price", "--bogus", f}, 2, "unknown option"},
        {{"price", (dir_ / "gone").string()}, 1, "gone"},
        {{"price", "-o", (dir_ / "no" / "total.txt").string(), f}, 1, "total.txt"},
    };
    for (const Case& c : cases) {
        const HoopRun r = hoopRun(c.args);
        EXPECT_EQ(r.status, c.status) << c.args[1];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << c.args[1];
    }
}

TEST_F(PriceCommand, CodePageComesFromConfigIni)
{
    const fs::path home = dir_ / "home";
    fs::create_directories(home);
    fs::permissions(home, fs::perms::owner_all);
    // A shop whose older machines read GBK says so in config.ini.
    std::ofstream(home / "config.ini") << "[general]\nreportcodepage=GBK\n";
    const char* before = std::getenv("HOOPSCOPE_HOME");
    const std::string saved = before ? before : "";
    setenv("HOOPSCOPE_HOME", home.c_str(), 1);
    const HoopRun r = hoopRun({"price", folder()});
    if (before) {
        setenv("HOOPSCOPE_HOME", saved.c_str(), 1);
    } else {
        unsetenv("HOOPSCOPE_HOME");
    }
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string text = hoop::CodePage("GBK").toUtf8(r.out);
    EXPECT_EQ(r.out.find("花样"), std::string::npos); // GBK bytes, not UTF-8
    EXPECT_NE(text.find("花样"), std::string::npos);
    EXPECT_NE(text.find("数量：2"), std::string::npos);
}

} // namespace
