// `hoop thumbnail`, the file managers' thumbnailer, run in-process: the picture of DST and EMB
// designs at the size asked for, and no output at all for what it cannot draw.
#include "cli/Commands.h"

#include "support/DesignFiles.h"
#include "support/EmbBuilder.h"
#include "support/HsqBytes.h"
#include "support/ImageInk.h"
#include "support/TempDir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <sys/stat.h>

namespace hoop {
namespace {

struct ThumbnailRun
{
    int status;
    std::string err;
};

// The standard output is collected but not returned; tests judge a run by its status, its error
// text and the file it wrote.
ThumbnailRun thumbnail(const std::vector<std::string>& args)
{
    std::vector<std::string> all = {"thumbnail"};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream o;
    std::ostringstream e;
    const int status = cli::runHoop(all, o, e);
    return {status, e.str()};
}

// A missing or unreadable file gives a null image, whose 0 x 0 size fails the size checks made on
// each result.
QImage png(const std::string& path)
{
    return QImage(QString::fromStdString(path), "PNG");
}

TEST(ThumbnailCommand, DrawsDstInItsSavedColoursAtTheSizeAsked)
{
    test::TempDir dir;
    const std::string dst = dir.file("Star.dst");
    std::filesystem::copy_file(HOOP_TEST_DATA "/Star.DST", dst);
    test::writeFile(dir.file("Star.hsq"), test::hsqBytes(2, {0x0000FF, 0x00FF00}));
    struct Case
    {
        std::vector<std::string> size;
        int side;
    };
    // No option means 128. The short form takes its value as the next argument, the long one after
    // an equals sign, and 1024 is the largest size accepted, since 1025 is refused as wrong usage.
    for (const Case& c : {Case{{}, 128}, Case{{"-s", "256"}, 256}, Case{{"--size=64"}, 64},
             Case{{"-s", "1024"}, 1024}}) {
        const std::string out = dir.file("thumb" + std::to_string(c.side) + ".png");
        std::vector<std::string> args = c.size;
        args.insert(args.end(), {dst, out});
        const ThumbnailRun run = thumbnail(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image = png(out);
        EXPECT_EQ(image.size(), QSize(c.side, c.side));
        // Red and green threads of the .hsq file (red in the low byte), on white.
        EXPECT_EQ(test::inkColours(image).keys(), (QList<QRgb>{qRgb(0, 255, 0), qRgb(255, 0, 0)}));
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    }
    // A file URI names the same file (a space as %20).
    const std::string spaced = dir.file("a star.dst");
    std::filesystem::copy_file(HOOP_TEST_DATA "/Star.DST", spaced);
    ASSERT_EQ(thumbnail({"-s", "32", "file://" + dir.path().string() + "/a%20star.dst",
                            dir.file("uri.png")})
                  .status,
        0);
    EXPECT_EQ(png(dir.file("uri.png")).size(), QSize(32, 32));
}

TEST(ThumbnailCommand, EveryStitchFormatIsDrawnInItsOwnColours)
{
    test::TempDir dir;
    struct Case
    {
        const char* fixture;
        const char* name;
        QRgb firstThread; // the file's first thread
    };
    // The last case has no extension, so the PES file has to be recognised by its content.
    for (const Case& c : {Case{"design1_0.pes", "tulip.pes", qRgb(0x0B, 0x3D, 0x91)},
             Case{"design1_0.jef", "tulip.JEF", qRgb(0x38, 0x6A, 0x91)},
             Case{"design1_0.pes", "no-extension", qRgb(0x0B, 0x3D, 0x91)}}) {
        SCOPED_TRACE(c.name);
        const std::string design = dir.file(c.name);
        std::filesystem::copy_file(std::string(HOOP_TEST_DATA "/formats/") + c.fixture, design);
        const std::string out = dir.file(std::string(c.name) + ".png");
        const ThumbnailRun run = thumbnail({"-s", "128", design, out});
        ASSERT_EQ(run.status, 0) << run.err;
        const QImage image = png(out);
        EXPECT_EQ(image.size(), QSize(128, 128));
        // More than 20 pixels must have the exact thread colour, so a few stray ones do not pass
        // for a drawn thread.
        EXPECT_GT(test::inkColours(image).value(c.firstThread), 20);
    }
    // A damaged one writes nothing and says why.
    test::writeFile(dir.file("bad.jef"), {1, 2, 3});
    const ThumbnailRun bad = thumbnail({dir.file("bad.jef"), dir.file("bad.png")});
    EXPECT_EQ(bad.status, 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("bad.png")));
    EXPECT_NE(bad.err.find("bad.jef"), std::string::npos) << bad.err;
}

TEST(ThumbnailCommand, EmbGivesItsPictureShrunkToFit)
{
    test::TempDir dir;
    const std::string out = dir.file("emb.png");
    // Star.EMB carries a 100 x 100 picture: enlarged to the size asked, shrunk at 64.
    ASSERT_EQ(thumbnail({HOOP_TEST_DATA "/finder/more/Star.EMB", out}).status, 0);
    EXPECT_EQ(png(out).size(), QSize(128, 128));
    ASSERT_EQ(thumbnail({"-s", "256", HOOP_TEST_DATA "/finder/more/Star.EMB", out}).status, 0);
    // The runs in this test share one output path, so each picture is loaded into memory before
    // the next run replaces it.
    const QImage large = png(out);
    EXPECT_EQ(large.size(), QSize(256, 256));
    ASSERT_EQ(thumbnail({"-s", "100", HOOP_TEST_DATA "/finder/more/Star.EMB", out}).status, 0);
    const QImage carried = png(out);
    ASSERT_EQ(carried.size(), QSize(100, 100));
    // The same picture, larger: corners and centre keep their colours.
    for (const QPointF& at : {QPointF(0.02, 0.02), QPointF(0.5, 0.5), QPointF(0.98, 0.98)}) {
        // The positions are fractions of the side, so the same spot is compared at both sizes:
        // 0.98 is pixel 98 of 100 and pixel 250 of 256. The margin of 40 per channel leaves room
        // for smoothing in the enlarged picture.
        const QColor a = carried.pixelColor(int(at.x() * 100), int(at.y() * 100));
        const QColor b = large.pixelColor(int(at.x() * 256), int(at.y() * 256));
        EXPECT_NEAR(a.red(), b.red(), 40);
        EXPECT_NEAR(a.green(), b.green(), 40);
        EXPECT_NEAR(a.blue(), b.blue(), 40);
    }
    ASSERT_EQ(thumbnail({"-s", "64", HOOP_TEST_DATA "/finder/more/Star.EMB", out}).status, 0);
    EXPECT_EQ(png(out).size(), QSize(64, 64));
    // Known by its content whatever its name; a wide picture keeps its proportions.
    const std::string wide = dir.file("wide.bin");
    test::writeFile(
        wide, test::makeEmbFile(2, 10, 100, 100, {}, test::makeBmp(300, 100, 0, 0, 255)));
    // The longer side decides the scale: 300 x 100 fitted into 60 gives 60 x 20. The design
    // information says 100 x 100 tenths, so a result shaped after the design instead of the
    // picture would be square.
    ASSERT_EQ(thumbnail({"-s", "60", wide, out}).status, 0);
    const QImage image = png(out);
    EXPECT_EQ(image.size(), QSize(60, 20));
    EXPECT_EQ(image.pixel(30, 10), qRgb(0, 0, 255));
}

TEST(ThumbnailCommand, WhatCannotBeDrawnFailsAndWritesNothing)
{
    test::TempDir dir;
    const std::string shortDst = dir.file("short.dst");
    test::writeFile(shortDst, {'L', 'A', ':'});
    const std::string noPicture = dir.file("nopicture.emb");
    test::writeEmb(noPicture, 3, 40, 125, 250, {"T"});
    const std::string notCompound = dir.file("plain.emb");
    test::writeFile(notCompound, {'n', 'o'});
    const std::string fifo = dir.file("fifo.dst");
    // The owner may read the pipe, so the refusal has to come from the kind of file and not from
    // its permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0); // no writer: reading it would wait for ever
    const std::string out = dir.file("out.png");
    // The inputs share one output path, which must still be absent after each run. They fail for
    // different reasons: too short, no stored picture, not a compound file, a pipe, a missing file
    // and a folder.
    for (const std::string& input :
        {shortDst, noPicture, notCompound, fifo, dir.file("missing.dst"), dir.path().string()}) {
        const ThumbnailRun run = thumbnail({"-s", "128", input, out});
        EXPECT_EQ(run.status, 1) << input;
        EXPECT_NE(run.err.find("hoop thumbnail: " + input + ": "), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(out)) << input;
    }
    // An output that cannot be written: failure, and nothing left in its folder.
    const std::string locked = dir.file("locked");
    // Read and search rights remain so that is_empty can list the folder, while the missing write
    // right stops files from being created in it. TempDir can still delete it while it is empty,
    // because that needs write access to the parent only.
    std::filesystem::create_directory(locked);
    std::filesystem::permissions(
        locked, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root is not held back by permission bits, so as root the write would succeed and the checks
    // would fail.
    if (::geteuid() != 0) {
        EXPECT_EQ(thumbnail({HOOP_TEST_DATA "/Star.DST", locked + "/out.png"}).status, 1);
        EXPECT_TRUE(std::filesystem::is_empty(locked));
    }
}

TEST(ThumbnailCommand, WrongUsageSaysSo)
{
    // The sizes 0, 1025 and -5 are out of range, and 12x fails because the whole text must be a
    // number. The other cases give one path, three paths or an unknown option. The test creates
    // none of these files; a missing design would give status 1, not 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"-s", "0", "a.dst", "b.png"}, {"-s", "1025", "a.dst", "b.png"},
             {"-s", "12x", "a.dst", "b.png"}, {"-s", "-5", "a.dst", "b.png"}, {"a.dst"},
             {"a.dst", "b.png", "c.png"}, {"--colour", "a.dst", "b.png"}}) {
        const ThumbnailRun run = thumbnail(args);
        EXPECT_EQ(run.status, 2) << args.front();
        EXPECT_NE(run.err.find("usage: hoop thumbnail"), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace hoop
