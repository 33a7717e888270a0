#include "cli/Commands.h"

#include "support/DesignFiles.h"
#include "support/ImageInk.h"
#include "support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

namespace hoop {
namespace {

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
    test::writeEmb(noPreview, 3, 40, 125, 250, {"T", "S", "A", "K", "C"});
    std::string out;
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
    EXPECT_EQ(test::inkColours(dst).keys(), (QList<QRgb>{qRgb(0, 0, 255), qRgb(0, 255, 0)}));
    const QImage emb(QString::fromStdString(previews + "/Star.EMB.png"));
    EXPECT_EQ(emb.size(), QSize(100, 100));
    EXPECT_EQ(emb.pixel(50, 50), qRgb(237, 23, 31));
}

TEST(SummaryCommand, WrongUsage)
{
    std::string out;
    EXPECT_EQ(runSummary({}, out), 2);
    EXPECT_EQ(runSummary({"--codepage", "NOPE", "a.dst"}, out), 2);
    EXPECT_EQ(runSummary({"--bogus", "a.dst"}, out), 2);
}

} // namespace
} // namespace hoop
