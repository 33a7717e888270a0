#include "cli/Commands.h"
#include "support/DstBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

const std::string kData = HOOP_TEST_DATA;

} // namespace

TEST(InfoCommand, DescribesARealDesign)
{
    const HoopRun r = hoopRun({"info", kData + "/Star.DST"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
    for (const char* expected : {"\"loaded\": true", "\"stitches\": 2564", "\"colors\": 2",
             "\"sequins\": 0", "\"width\": 59.1", "\"height\": 62.3", "\"scale\": 1",
             "\"colorcard\": \"default\"", "\"rect\": [", "\"first\": [",
             "\"blocks\": [{\"color_index\": 0, \"color\": 65280, "
             "\"colorname\": \"\", \"sequin\": false, \"points\": "}) {
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
    }
}

TEST(InfoCommand, AppliesTheColourSequenceBesideTheDesign)
{
    const fs::path dir = fs::path(::testing::TempDir()) / "info-hsq";
    fs::create_directories(dir);
    hoop::test::DstBuilder().stitch(5, 0).stitch(5, 0).end().tail().write(
        (dir / "one.dst").string());
    std::vector<char> hsq(7 + 80, 0);
    hsq[0] = 'H', hsq[1] = 'S', hsq[2] = 'Q', hsq[5] = 1;
    hsq[7] = 3, hsq[8] = 'R', hsq[9] = 'A', hsq[10] = '1';
    hsq[7 + 44] = static_cast<char>(0xFF); // pure red
    hsq[7 + 48] = 4, hsq[7 + 49] = '\xBD', hsq[7 + 50] = '\xF0', hsq[7 + 51] = '\xC9',
            hsq[7 + 52] = '\xAB'; // 金色 in GBK
    std::ofstream((dir / "one.hsq").string(), std::ios::binary)
        .write(hsq.data(), static_cast<std::streamsize>(hsq.size()));

    const HoopRun r = hoopRun({"info", (dir / "one.dst").string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("\"colorcard\": \"RA1\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"color\": 255, \"colorname\": \"金色\""), std::string::npos) << r.out;

    // A colour file that ends inside a record: the design is still described, with the reason.
    hsq[5] = 2;
    std::ofstream((dir / "one.hsq").string(), std::ios::binary)
        .write(hsq.data(), static_cast<std::streamsize>(hsq.size()));
    hoop::test::DstBuilder()
        .stitch(5, 0)
        .stitch(5, 0)
        .colorChange()
        .stitch(5, 0)
        .stitch(5, 0)
        .end()
        .tail()
        .write((dir / "one.dst").string());
    const HoopRun broken = hoopRun({"info", (dir / "one.dst").string()});
    EXPECT_EQ(broken.status, 0);
    EXPECT_NE(
        broken.out.find("\"colorfile_error\": \"colour-sequence file ends inside record 2 of 2\""),
        std::string::npos)
        << broken.out;
    fs::remove_all(dir);
}

TEST(InfoCommand, APathThatIsNotUtf8IsValidJsonAndKeepsItsBytes)
{
    // "设计/刺绣.dst" in GBK, and the same name missing: both described in UTF-8 JSON.
    const fs::path dir = fs::path(::testing::TempDir()) / "info-gbk" / "\xC9\xE8\xBC\xC6";
    fs::create_directories(dir);
    const std::string design = (dir / "\xB4\xCC\xD0\xE5.dst").string();
    fs::copy_file(kData + "/Star.DST", design, fs::copy_options::overwrite_existing);
    const std::string base = dir.parent_path().string();
    const HoopRun r = hoopRun({"info", design, (dir / "\xC4\xE3.dst").string()});
    EXPECT_EQ(r.status, 1);
    for (const std::string& expected :
        {"{\"file\": \"" + base + "/设计/刺绣.dst\", \"file_bytes\": \"" + base
                + "/%C9%E8%BC%C6/%B4%CC%D0%E5.dst\", \"loaded\": true",
            "{\"file\": \"" + base + "/设计/你.dst\", \"file_bytes\": \"" + base
                + "/%C9%E8%BC%C6/%C4%E3.dst\", \"loaded\": false"}) {
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n"
                                                           << r.out.substr(0, 400);
    }
}

TEST(InfoCommand, ReportsFailuresAndUsage)
{
    struct Case
    {
        std::vector<std::string> args;
        int status;
        const char* inOut;
        const char* inErr;
    };
    const Case cases[] = {
        {{"info", kData + "/missing.dst", kData + "/Star.DST"}, 1,
            "\"loaded\": false, \"error\": \"file not found\"", ""},
        {{"info", kData + "/README.md"}, 1, "\"loaded\": false", ""},
        {{"info", "--frobnicate", "x.dst"}, 2, "", "unknown option --frobnicate"},
        {{"info"}, 2, "", "no file given"},
        {{"info", "--codepage", "NO-SUCH-CODEPAGE", "x.dst"}, 2, "", "unknown code page"},
        {{"info", "--help"}, 0, "usage: hoop info", ""},
        {{"--help"}, 0, "info", ""},
        // The help names every format read, with its extensions.
        {{"--help"}, 0, "  pes          Brother PES (.pes)\n", ""},
        {{"--help"}, 0, "  jef          Janome JEF (.jef .sow)\n", ""},
        {{}, 2, "", "usage: hoop"},
        {{"paint"}, 2, "", "unknown command 'paint'"},
    };
    for (const Case& c : cases) {
        const HoopRun r = hoopRun(c.args);
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        EXPECT_NE(r.out.find(c.inOut), std::string::npos) << r.out;
        EXPECT_NE(r.err.find(c.inErr), std::string::npos) << r.err;
    }
}

namespace {

// Records the pieces a stream hands on, keeping only their sizes; fails every write when
// `broken` (a full disk or a closed pipe on stdout).
class PieceCounter : public std::streambuf
{
public:
    explicit PieceCounter(bool broken = false)
        : broken_(broken)
    { }
    std::vector<std::size_t> pieces;

protected:
    std::streamsize xsputn(const char*, std::streamsize n) override
    {
        if (broken_) {
            return 0;
        }
        pieces.push_back(static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override
    {
        if (broken_) {
            return traits_type::eof();
        }
        pieces.push_back(1);
        return traits_type::not_eof(c);
    }

private:
    bool broken_;
};

} // namespace

TEST(InfoCommand, StreamsTheDescriptionOfALargeDesign)
{
    const std::string path = ::testing::TempDir() + "/many_blocks.dst";
    hoop::test::DstBuilder d;
    for (int i = 0; i < 30'000; ++i) {
        d.stitch(2, 0).stitch(2, 0).jump(1, 1);
    }
    d.end().tail().write(path);
    PieceCounter counter;
    std::ostream out(&counter);
    std::ostringstream err;
    EXPECT_EQ(hoop::cli::runHoop({"info", path}, out, err), 0) << err.str();
    std::size_t total = 0;
    std::size_t largest = 0;
    for (const std::size_t n : counter.pieces) {
        total += n;
        largest = std::max(largest, n);
    }
    EXPECT_GT(total, 3'000'000u); // 30,000 blocks of some hundred bytes each
    EXPECT_LE(largest, 2 * 64 * 1024u) << "the description was built whole before it was written";
    fs::remove(path);
}

TEST(InfoCommand, AnOutputThatCannotBeWrittenFails)
{
    PieceCounter broken(true);
    std::ostream out(&broken);
    std::ostringstream err;
    EXPECT_EQ(hoop::cli::runHoop({"info", kData + "/Star.DST"}, out, err), 1);
    EXPECT_NE(err.str().find("cannot write the output"), std::string::npos) << err.str();
}
