// hoop render run as a user runs it: the built program, started without a display.
#include "RenderTestSupport.h"
#include "support/FullDisk.h"
#include "support/RunProgram.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <filesystem>

namespace hoop {
namespace {

using test::DstBuilder;
using test::TempFolder;

// Starts the built hoop program as a separate process and checks its exit code, its messages and
// the pictures it leaves on disk. A typical test writes a design into a temporary folder, names
// that folder as the program's home too, runs render and reads the JPEG back. Exit code 0 means
// success, 1 that a picture failed, and 2 wrong usage. Colours are checked with a margin because
// JPEG is lossy, while two pictures of the same design are compared exactly.
struct ProgramRun
{
    // Stays -1 when the program did not start, crashed or ran too long, so such a run cannot pass
    // for an exit code that a test expects.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the hoop program with no DISPLAY and HOOPSCOPE_HOME set to `home`.
ProgramRun runHoop(const QStringList& args, const std::string& home)
{
    // A copy of this process's environment, so other variables set by the caller still reach the
    // program.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("HOOPSCOPE_HOME", QString::fromStdString(home));
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(HOOP_PROGRAM), args);
    ProgramRun run;
    // Waits two minutes at most. A crashed program has finished too, so the exit status is checked
    // as well; either way the exit code stays -1.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

DstBuilder zigzag()
{
    DstBuilder dst;
    dst.stitch(0, 0);
    // Steps are relative, and x only counts the 20 of them. The first goes up 60 and the next down
    // 60, so the line ends at (400, 0) and the design is 40 mm wide and 6 mm high.
    for (int x = 20; x <= 400; x += 20) {
        dst.stitch(20, (x / 20) % 2 == 1 ? 60 : -60);
    }
    return dst;
}

QColor cornerColor(const std::string& path)
{
    // A picture that cannot be read gives an invalid colour whose channels are 0, which fails the
    // checks for 255 and for 20 alike.
    const QImage picture(QString::fromStdString(path));
    return picture.isNull() ? QColor()
                            : picture.pixelColor(picture.width() - 3, picture.height() - 3);
}

TEST(RenderCommand, WorksWithoutADisplayAndTakesTheConfiguredBackground)
{
    TempFolder folder;
    const std::string design = folder.write("Zig.dst", zigzag());
    const std::string picture = folder.path("Zig.jpg");

    // The home folder holds no config.ini yet, so this run uses the default background.
    ProgramRun run
        = runHoop({"render", QString::fromStdString(design), QString::fromStdString(picture)},
            folder.path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Zig.jpg")) << run.out.toStdString();
    // The viewer's default background EEEEEE brightened by 20 is white.
    EXPECT_NEAR(cornerColor(picture).red(), 255, 2);
    const auto density = test::readJfifDensity(picture);
    ASSERT_TRUE(density.has_value());
    EXPECT_EQ(density->x, 720); // a small design stays at 8 times

    // The stream is a temporary: the file is flushed and closed at the end of this statement,
    // before the program starts.
    std::ofstream(folder.path("config.ini")) << "[general]\nbackcolor=000000\n";
    run = runHoop({"render", QString::fromStdString(design), QString::fromStdString(picture)},
        folder.path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // 0 brightened by 20 is 20. The picture has the same path as before, so this also shows that
    // the first one was replaced.
    EXPECT_NEAR(cornerColor(picture).red(), 20, 2);
    EXPECT_NEAR(cornerColor(picture).blue(), 20, 2);
}

// A dense satin block of 80 x 100 units: thread covers the middle of the picture.
DstBuilder satin()
{
    DstBuilder dst;
    dst.stitch(0, 0);
    // 40 steps of 2 units make up the width of 80, each running the full height of 100 up or down.
    // Neighbouring stitches therefore advance by only 0.2 mm.
    for (int i = 0; i < 40; ++i) {
        dst.stitch(2, i % 2 == 0 ? 100 : -100);
    }
    return dst;
}

// A colour-sequence file giving colour index 0 the colour `color`.
void writeHsq(const std::string& path, std::uint32_t color)
{
    // The length is given because the text holds zero bytes and would otherwise end at the first.
    // The last two bytes are the number of records, low byte first: 1.
    std::string bytes("HSQ\0\0\x01\0", 7);
    std::string record(80, '\0');
    for (int i = 0; i < 4; ++i) {
        // The colour stands at offset 44 of the record, low byte first, so red comes first.
        // 0xFF0000 is written as 00 00 FF 00, which is blue.
        record[static_cast<std::size_t>(44 + i)] = static_cast<char>((color >> (8 * i)) & 0xFF);
    }
    std::ofstream(path, std::ios::binary) << bytes << record;
}

TEST(RenderCommand, ThreadColoursComeFromTheColourFileBesideTheDesign)
{
    TempFolder folder;
    const std::string design = folder.write("Satin.dst", satin());
    const std::string picture = folder.path("Satin.jpg");
    // The order matters: the round without the colour file has to run before the file exists,
    // since nothing removes it.
    for (const bool withColourFile : {false, true}) {
        if (withColourFile) {
            writeHsq(folder.path("Satin.hsq"), 0xFF0000); // blue
        }
        const ProgramRun run
            = runHoop({"render", QString::fromStdString(design), QString::fromStdString(picture)},
                folder.path(""));
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage image(QString::fromStdString(picture));
        const QColor middle = image.pixelColor(image.width() / 2, image.height() / 2);
        if (withColourFile) {
            EXPECT_GT(middle.blue(), middle.green() + 60);
        } else {
            EXPECT_GT(middle.green(), middle.blue() + 60); // palette colour 0 is green
        }
    }
}

TEST(RenderCommand, SizeReplacesTheCap)
{
    TempFolder folder;
    const std::string design = folder.write("Zig.dst", zigzag());
    const std::string picture = folder.path("small.jpg");
    const ProgramRun run = runHoop({"render", "--size", "200", QString::fromStdString(design),
                                       QString::fromStdString(picture)},
        folder.path(""));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage image(QString::fromStdString(picture));
    // The longer side may come out up to 4 pixels above the size asked for, but not below it.
    EXPECT_LE(std::max(image.width(), image.height()), 204);
    EXPECT_GE(std::max(image.width(), image.height()), 200);
}

TEST(RenderCommand, BatchReportsEachFailureAndGoesOn)
{
    TempFolder folder;
    const std::string good1 = folder.write("One.dst", zigzag());
    const std::string good2 = folder.write("Two.dst", zigzag());
    std::ofstream(folder.path("Broken.dst")) << "too short";
    const std::string out = folder.path("pictures");
    // Both failures stand between the good designs, so Two.jpg appears only if the run goes on
    // after each of them. Broken.dst exists but holds no design; Missing.dst was never made.
    const ProgramRun run = runHoop(
        {"render", "-o", QString::fromStdString(out), QString::fromStdString(good1),
            QString::fromStdString(folder.path("Broken.dst")),
            QString::fromStdString(folder.path("Missing.dst")), QString::fromStdString(good2)},
        folder.path(""));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("Broken.dst")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Missing.dst")) << run.err.toStdString();
    // entryList sorts by name, so the order is fixed. Equality also rules out a picture for either
    // failed design.
    EXPECT_EQ(QDir(QString::fromStdString(out)).entryList(QDir::Files),
        QStringList({"One.jpg", "Two.jpg"}));
}

TEST(RenderCommand, DesignsNamedInGbkGetAPictureEachUnderTheirOwnNames)
{
    // "刺绣", "花" and "你好" in GBK: three names that are not UTF-8, each its own picture.
    TempFolder folder;
    const std::string home = folder.path("");
    const std::string out = folder.path("out");
    // The names stay plain bytes all the way. In a QString, bytes that are not valid UTF-8 would
    // be replaced and the path lost.
    std::vector<std::string> args{"render", "-o", out};
    const std::vector<std::string> names{"\xB4\xCC\xD0\xE5", "\xBB\xA8", "\xC4\xE3\xBA\xC3"};
    for (const std::string& name : names) {
        args.push_back(home + "/" + name + ".dst");
        zigzag().save(args.back());
    }
    ::setenv("HOOPSCOPE_HOME", home.c_str(), 1);
    // This call is given no environment, so the home is set in the test process just before it and
    // taken away right after, where it cannot reach later tests.
    const test::ProgramResult run = test::runProgram(HOOP_PROGRAM, args);
    ::unsetenv("HOOPSCOPE_HOME");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& name : names) {
        const std::string picture = out + "/" + name + ".jpg";
        EXPECT_TRUE(std::filesystem::is_regular_file(picture)) << picture;
        EXPECT_NE(run.out.find(picture), std::string::npos) << run.out;
    }
    // Names that ran together would overwrite one another and leave fewer than three pictures.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out), {}), 3);
    // QTemporaryDir handles names as text and cannot remove these.
    for (std::size_t i = 3; i < args.size(); ++i) {
        // The first three arguments are the command, the option and its folder, so the designs
        // begin at index 3.
        std::filesystem::remove(args[i]);
    }
    std::filesystem::remove_all(out);
}

TEST(RenderCommand, AFullDiskKeepsTheOldPictureAndFails)
{
    // Without the shim the disk would not run full, and the checks below would fail for the wrong
    // reason.
    ASSERT_TRUE(test::FullDisk::shimLoaded()) << "run through ctest: the shim is preloaded";
    TempFolder folder;
    const std::string design = folder.write("Zig.dst", zigzag());
    const std::string picture = folder.path("Zig.jpg");
    std::ofstream(picture, std::ios::binary) << "the good old picture";
    ProgramRun run;
    {
        // The block ends the life of this object before the folder is read back; the result is
        // declared outside so that it outlives the block.
        test::FullDisk full(folder.path(""), 100); // room for the first 100 bytes of a file
        run = runHoop({"render", "--size", "60", QString::fromStdString(design),
                          QString::fromStdString(picture)},
            folder.path(""));
    }
    EXPECT_EQ(run.exitCode, 1) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains("No space left on device")) << run.err.toStdString();
    EXPECT_FALSE(run.out.contains("pixels")) << run.out.toStdString(); // no success reported
    EXPECT_EQ(test::readBytes(picture), "the good old picture");
    // Only the design and the old picture may be there: no half-written or temporary file stays
    // behind.
    EXPECT_EQ(folder.entries(), (QStringList{"Zig.dst", "Zig.jpg"}));
}

// One process renders several designs in a row: what one leaves behind must not reach the next.
TEST(RenderCommand, ADesignRendersTheSameAfterAnother)
{
    TempFolder folder;
    DstBuilder sequins; // sequins and two colours: the state a render may leave is all used
    sequins.stitch(0, 0).stitch(60, 0).sequinSwitch().jump(60, 0).stitch(60, 0).sequinSwitch();
    sequins.stitch(60, 0).jump(0, 60).colorChange().stitch(0, 0).stitch(-90, 30).jump(0, 0);
    const QString a = QString::fromStdString(folder.write("A.dst", sequins));
    const QString b = QString::fromStdString(folder.write("B.dst", satin()));
    const QString alone = QString::fromStdString(folder.path("alone"));
    const QString after = QString::fromStdString(folder.path("after"));
    ASSERT_EQ(runHoop({"render", "--size", "300", "-o", alone, b}, folder.path("")).exitCode, 0);
    // The same design and size as in the run before, but now second in its process. Separate
    // folders keep both copies of B.jpg.
    ASSERT_EQ(runHoop({"render", "--size", "300", "-o", after, a, b}, folder.path("")).exitCode, 0);
    const QImage first(alone + "/B.jpg");
    // Two null images compare equal, so a missing picture has to be caught before the comparison.
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first, QImage(after + "/B.jpg"));
}

TEST(RenderCommand, WrongUsage)
{
    TempFolder folder;
    // In order: no arguments, a design with neither a picture nor an output folder, a size of
    // zero, a size that is not a number, and an unknown option.
    const QStringList cases[] = {{}, {"only.dst"}, {"--size", "0", "a.dst", "b.jpg"},
        {"--size", "x", "a.dst", "b.jpg"}, {"--bogus", "a.dst", "b.jpg"}};
    for (const QStringList& args : cases) {
        // The test makes none of the designs named, yet the code must be 2 and not the 1 of a
        // failed picture: wrong usage takes precedence over a missing file.
        EXPECT_EQ(runHoop(QStringList{"render"} + args, folder.path("")).exitCode, 2)
            << args.join(' ').toStdString();
    }
}

} // namespace
} // namespace hoop
