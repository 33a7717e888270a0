/*
 * Runs the summary command in-process through cli::runHoop and checks the exit status, the JSON
 * lines and the preview pictures left behind. Two helpers prepend the command's name and collect
 * the streams: one keeps the JSON output alone, the other the error text as well. Designs are
 * copied or built in a TempDir when their name, a colour file beside them or their damage matters.
 * Across the cases, status 0 means that nothing failed, 1 that a design, preview or colour file
 * did, and 2 that the arguments were refused.
 */
#include "cli/Commands.h"
#include "formats/DesignLoad.h"
#include "model/Tembs.h"
#include "model/Utf8.h"

#include "support/DesignFiles.h"
#include "support/FullDisk.h"
#include "support/HsqBytes.h"
#include "support/ImageInk.h"
#include "support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace hoop {
namespace {

// Replaces out on each call rather than appending, so a test can reuse one string and still search
// only the latest run. The error stream is dropped; tests that need it call summary() instead.
int runSummary(const std::vector<std::string>& args, std::string& out)
{
    std::vector<std::string> all = {"summary"};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream o;
    std::ostringstream e;
    const int status = cli::runHoop(all, o, e);
    out = o.str();
    return status;
}

TEST(SummaryCommand, OneLinePerFile)
{
    const std::string dst = HOOP_TEST_DATA "/Star.DST";
    const std::string emb = HOOP_TEST_DATA "/finder/more/Star.EMB";
    std::string out;
    EXPECT_EQ(runSummary({dst, emb}, out), 0);
    // The whole output is compared, so field order, number format and the final newline all count.
    // The DST record ends at sequins, while the EMB record goes on with its five texts and the
    // size of its stored picture.
    EXPECT_EQ(out,
        "{\"file\": \"" + dst
            + "\", \"type\": \"DST\", \"stitches\": 2565, \"colors\": 2, "
              "\"width\": 59.1, \"height\": 62.3, \"sequins\": 0}\n"
              "{\"file\": \""
            + emb
            + "\", \"type\": \"EMB\", \"stitches\": 2552, \"colors\": 2, "
              "\"width\": 59.1, \"height\": 62.3, \"sequins\": 0, \"title\": \"Star\", "
              "\"subject\": \"\", \"author\": \"\", \"keywords\": \"\", \"comments\": \"\", "
              "\"preview\": [100, 100]}\n");
}

TEST(SummaryCommand, FilesThatCannotBeReadStillPrintTheirRecord)
{
    test::TempDir dir;
    const std::string plain = dir.file("plain.emb");
    test::writeFile(plain, {'n', 'o'});
    const std::string noPreview = dir.file("nopreview.emb");
    // Sizes go in as tenths of a millimetre: 125 and 250 come out as 12.5 and 25, without a
    // trailing zero. No picture is stored, which gives a preview size of [0, 0] but no error.
    test::writeEmb(noPreview, 3, 40, 125, 250, {"T", "S", "A", "K", "C"});
    std::string out;
    // One unreadable file is enough for status 1, yet the record before it is complete and the
    // failed file still gets its own line, with zeros, empty texts and the error.
    EXPECT_EQ(runSummary({noPreview, plain}, out), 1);
    EXPECT_EQ(out,
        "{\"file\": \"" + noPreview
            + "\", \"type\": \"EMB\", \"stitches\": 40, "
              "\"colors\": 3, \"width\": 12.5, \"height\": 25, \"sequins\": 0, \"title\": \"T\", "
              "\"subject\": \"S\", \"author\": \"A\", \"keywords\": \"K\", \"comments\": \"C\", "
              "\"preview\": [0, 0]}\n"
              "{\"file\": \""
            + plain
            + "\", \"type\": \"EMB\", \"stitches\": 0, \"colors\": 0, "
              "\"width\": 0, \"height\": 0, \"sequins\": 0, \"title\": \"\", \"subject\": \"\", "
              "\"author\": \"\", \"keywords\": \"\", \"comments\": \"\", \"preview\": [0, 0], "
              "\"error\": \"not a compound (OLE) file\"}\n");
    EXPECT_EQ(runSummary({"/nonexistent/x.dst"}, out), 1);
    EXPECT_NE(out.find("\"error\": \"file not found\""), std::string::npos) << out;
}

TEST(SummaryCommand, WritesPreviews)
{
    test::TempDir dir;
    const std::string previews = dir.file("previews");
    std::string out;
    ASSERT_EQ(runSummary({"--preview", previews, HOOP_TEST_DATA "/Star.DST",
                             HOOP_TEST_DATA "/finder/more/Star.EMB"},
                  out),
        0);
    const QImage dst(QString::fromStdString(previews + "/Star.DST.png"));
    EXPECT_EQ(dst.size(), QSize(196, 196));
    // QMap returns its keys in ascending order, so blue (0xFF0000FF) comes before green
    // (0xFF00FF00). Comparing the full list also shows that no blended shade appears at the edges
    // of the stitches.
    EXPECT_EQ(test::inkColours(dst).keys(), (QList<QRgb>{qRgb(0, 0, 255), qRgb(0, 255, 0)}));
    const QImage emb(QString::fromStdString(previews + "/Star.EMB.png"));
    EXPECT_EQ(emb.size(), QSize(100, 100));
    EXPECT_EQ(emb.pixel(50, 50), qRgb(237, 23, 31));
}

TEST(SummaryCommand, OtherFormatsFollowTheViewersCountsAndDrawInTheirColours)
{
    // design1_0 in PES and JEF: four threads, 0B3D91 first in the PES file.
    test::TempDir dir;
    const std::string pes = dir.file("tulip.PES");
    const std::string jef = dir.file("tulip.jef");
    std::filesystem::copy_file(HOOP_TEST_DATA "/formats/design1_0.pes", pes);
    std::filesystem::copy_file(HOOP_TEST_DATA "/formats/design1_0.jef", jef);
    const std::string previews = dir.file("previews");
    std::string out;
    ASSERT_EQ(runSummary({"--preview", previews, pes, jef}, out), 0) << out;
    for (const auto& [path, type] :
        {std::pair{pes, std::string("PES")}, std::pair{jef, std::string("JEF")}}) {
        SCOPED_TRACE(type);
        // The expected counts come from loading the same file with loadDesignFile, so the test
        // demands agreement with that loader and holds no numbers of its own. The closing comma in
        // the searched text keeps a count of 4 from matching 40.
        Tembs model;
        ASSERT_TRUE(loadDesignFile(path, model));
        const std::string counts = "\"type\": \"" + type
            + "\", \"stitches\": " + std::to_string(model.stitchs())
            + ", \"colors\": " + std::to_string(model.colorcount()) + ", ";
        EXPECT_NE(out.find(counts), std::string::npos) << out;
    }
    const QImage picture(QString::fromStdString(previews + "/tulip.PES.png"));
    ASSERT_EQ(picture.size(), QSize(196, 196));
    EXPECT_GT(test::inkColours(picture).value(qRgb(0x0B, 0x3D, 0x91)), 20);

    // A colour file beside it gives the colours instead; a damaged design is said.
    test::writeFile(
        dir.file("tulip.hsq"), test::hsqBytes(4, {0x0000FF, 0x0000FF, 0x0000FF, 0x0000FF}));
    // This run replaces the PES preview of the first one. The four records hold 0x0000FF, which is
    // red because red sits in the low byte, so red must be the only ink left.
    ASSERT_EQ(runSummary({"--preview", previews, pes}, out), 0) << out;
    EXPECT_EQ(test::inkColours(QImage(QString::fromStdString(previews + "/tulip.PES.png"))).keys(),
        QList<QRgb>{qRgb(255, 0, 0)});
    test::writeFile(dir.file("bad.pes"), {'#', 'P', 'E', 'S', '0', '0', '0', '1'});
    EXPECT_EQ(runSummary({dir.file("bad.pes")}, out), 1);
    EXPECT_NE(out.find("\"type\": \"PES\", \"stitches\": 0"), std::string::npos) << out;
    EXPECT_NE(out.find("\"error\": "), std::string::npos) << out;
}

TEST(SummaryCommand, NamesInGbkKeepTheirBytesInPreviewsAndJson)
{
    // "刺绣", "花" and "你好" in GBK: the JSON stays UTF-8 and says the exact bytes too, and
    // each preview is written under its own name.
    test::TempDir dir;
    const std::string previews = dir.file("previews");
    const std::string embroidery = dir.file("\xB4\xCC\xD0\xE5.dst");
    const std::string flower = dir.file("\xBB\xA8.DST");
    const std::string hello = dir.file("\xC4\xE3\xBA\xC3.emb");
    std::filesystem::copy_file(HOOP_TEST_DATA "/Star.DST", embroidery);
    std::filesystem::copy_file(HOOP_TEST_DATA "/Star.DST", flower);
    std::filesystem::copy_file(HOOP_TEST_DATA "/finder/more/Star.EMB", hello);
    std::string out;
    ASSERT_EQ(runSummary({"--preview", previews, embroidery, flower, hello}, out), 0) << out;
    EXPECT_TRUE(isValidUtf8(out));
    const std::string folder = dir.path().string();
    // Each name is expected twice: as UTF-8 in file, and in file_bytes with its non-ASCII bytes
    // percent-escaped, such as B4 CC D0 E5 as %B4%CC%D0%E5. The folder and the extension stay
    // unchanged in both.
    for (const std::string& expected : {"\"file\": \"" + folder + "/刺绣.dst\", \"file_bytes\": \""
                 + folder + "/%B4%CC%D0%E5.dst\"",
             "\"file\": \"" + folder + "/花.DST\", \"file_bytes\": \"" + folder + "/%BB%A8.DST\"",
             "\"file\": \"" + folder + "/你好.emb\", \"file_bytes\": \"" + folder
                 + "/%C4%E3%BA%C3.emb\""}) {
        EXPECT_TRUE(out.find(expected) != std::string::npos) << expected << "\n" << out;
    }
    for (const std::string& file : {embroidery, flower, hello}) {
        const std::string preview
            = previews + "/" + std::filesystem::path(file).filename().string() + ".png";
        EXPECT_TRUE(std::filesystem::is_regular_file(preview)) << preview;
    }
    // Exactly three entries: no two names fell together and no extra file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(previews), {}), 3);
}

struct SummaryRun
{
    int status;
    std::string out;
    std::string err;
};

SummaryRun summary(const std::vector<std::string>& args)
{
    std::vector<std::string> all = {"summary"};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream o;
    std::ostringstream e;
    const int status = cli::runHoop(all, o, e);
    return {status, o.str(), e.str()};
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(SummaryCommand, DamagedPreviewsAndColourFilesAreSaidAndFail)
{
    test::TempDir dir;
    const std::string dst = dir.file("Star.dst");
    std::filesystem::copy_file(HOOP_TEST_DATA "/Star.DST", dst);
    std::vector<std::uint8_t> hsq = test::hsqBytes(2, {0x0000FF, 0x00FF00});
    // Records of 80 bytes follow a 7-byte header, so 167 bytes shrink to 137 and the second record
    // keeps 50 of its 80. Its colour, at offset 44, is still there; only the tail is missing.
    hsq.resize(hsq.size() - 30); // ends inside its second record
    test::writeFile(dir.file("Star.hsq"), hsq);
    const test::Bytes bmp = test::makeBmp(8, 8, 255, 0, 0);
    const std::string badIcon = dir.file("bad_icon.emb");
    // The 8 x 8 bitmap takes 246 bytes (54 of header and 8 rows of 24), but the stream declares
    // 255. The compressed data itself is intact, so the wrong size is the only damage.
    test::writeFile(badIcon,
        test::makeCompoundFile(
            {{"\x05WilcomDesignInformationDDD", test::makeDesignInfoStream(2, 500, 100, 100)},
                {"DESIGN_ICON",
                    test::makeIconStream(bmp, static_cast<std::uint32_t>(bmp.size() + 9))}}));
    const std::string unsetStitches = dir.file("unset_stitches.emb");
    test::writeEmb(unsetStitches, 3, -1, 125, 250); // the stitch field holds FF FF FF FF

    const std::string previews = dir.file("previews");
    const SummaryRun run = summary({"--preview", previews, dst, badIcon});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(run.out, "\"colorfile_error\": \"" + dir.file("Star.hsq"))) << run.out;
    EXPECT_TRUE(contains(run.out, "\"preview_error\": \"damaged preview picture")) << run.out;
    EXPECT_TRUE(contains(run.err, "hoop summary: " + dst + ": " + dir.file("Star.hsq"))) << run.err;
    EXPECT_TRUE(contains(run.err, "hoop summary: " + badIcon + ": damaged preview picture"))
        << run.err;
    // The DST preview is still drawn, in the default colours.
    EXPECT_FALSE(QImage(QString::fromStdString(previews + "/Star.dst.png")).isNull());

    // An unset stitch count is a value of its own rather than damage: it prints as null and the
    // status stays 0.
    const SummaryRun unset = summary({unsetStitches});
    EXPECT_EQ(unset.status, 0) << unset.err;
    EXPECT_TRUE(contains(unset.out, "\"stitches\": null, \"colors\": 3")) << unset.out;
}

TEST(SummaryCommand, PreviewsOnAFullDiskKeepTheOldPictures)
{
    ASSERT_TRUE(test::FullDisk::shimLoaded()) << "run through ctest: the shim is preloaded";
    test::TempDir dir;
    const std::string previews = dir.file("previews");
    std::filesystem::create_directories(previews);
    const std::string old = previews + "/Star.DST.png";
    test::writeFile(old, {'o', 'l', 'd'});
    SummaryRun run;
    {
        // The disk is full only inside this block: the old picture has to be written before it
        // starts, and the checks run after it ends.
        test::FullDisk full(previews);
        run = summary({"--preview", previews, HOOP_TEST_DATA "/Star.DST"});
    }
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(contains(
        run.out, "\"preview_error\": \"cannot write " + old + ": No space left on device\""))
        << run.out;
    EXPECT_TRUE(contains(run.err, "No space left on device")) << run.err;
    // The old file still has its 3 bytes, and the single entry counted below shows that no partial
    // file was left beside it.
    EXPECT_EQ(std::filesystem::file_size(old), 3u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(previews),
                  std::filesystem::directory_iterator()),
        1);
}

TEST(SummaryCommand, WrongUsage)
{
    std::string out;
    // Status 2 sets wrong arguments apart from failing files, which give 1. The test creates no
    // a.dst, so the arguments have to be refused before a missing design can decide the status.
    EXPECT_EQ(runSummary({}, out), 2);
    EXPECT_EQ(runSummary({"--codepage", "NOPE", "a.dst"}, out), 2);
    EXPECT_EQ(runSummary({"--bogus", "a.dst"}, out), 2);
}

} // namespace
} // namespace hoop
