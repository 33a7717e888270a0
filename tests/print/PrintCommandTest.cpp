// hoop print run as a user runs it: the built program, started without a display, its PDF
// read back with poppler's tools.
#include "PrintTestSupport.h"
#include "cli/DrawingBudget.h"
#include "support/FullDisk.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace hoop {
namespace {

using test::qcolor;

struct ProgramRun
{
    // Keeps -1 when the program times out, crashes or does not start, which matches none of the
    // codes the tests expect (0, 1 and 2).
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the hoop program with no display and HOOPSCOPE_HOME set to `home`.
ProgramRun runHoop(const QStringList& args, const QString& home)
{
    // A copy of the test's own environment. The changes reach only the child process, and each run
    // sets them afresh.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("HOOPSCOPE_HOME", home);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(HOOP_PROGRAM), args);
    ProgramRun run;
    // The exit status is read only once the wait has succeeded. A run that fails here returns
    // early with out empty and a fixed text in err, so a test that prints err shows why.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = QStringLiteral("did not finish");
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Design files and sheets go to work, the program's own settings to home. They stay apart so that
// a test can count the files in work without meeting config.ini. GoogleTest builds a new fixture
// for each test, so no file carries over from one to the next.
class PrintCommand : public ::testing::Test
{
protected:
    QTemporaryDir home;
    QTemporaryDir work;
    // The thread colour of the design's only colour section (red in the low byte).
    static constexpr std::uint32_t kThread = 0x28A0C8; // 200, 160, 40

    QString path(const QString& name) const { return work.filePath(name); }

    // Saves the design and, beside it under the same base name, a .hsq file holding kThread as its
    // one colour. The name must contain ".dst" in lower case: without it the replacement changes
    // nothing and the colours would be written over the design.
    QString writeDesign(const QString& name = QStringLiteral("Rose.dst"))
    {
        const QString file = path(name);
        test::spanning(400, 300).save(file.toStdString());
        QString hsq = file;
        hsq.replace(QStringLiteral(".dst"), QStringLiteral(".hsq"));
        test::writeBytes(hsq, test::hsqBytes({kThread}));
        return file;
    }

    void writeConfig(const QByteArray& text)
    {
        // ASSERT_TRUE returns from the function it stands in, so this helper has to return void.
        ASSERT_TRUE(test::writeBytes(home.filePath(QStringLiteral("config.ini")), text));
    }
};

TEST_F(PrintCommand, WritesOnePageHoldingTheDesignItsColoursAndTheCompany)
{
    // The headings speak the language config.ini chooses, whatever the test's locale.
    writeConfig("[general]\nlanguage=en\n[companyinfo]\ncomname=绣花厂\ntel=0571-1234\n");
    // The design is written once and printed twice to the same sheet. The checks of the English
    // heading therefore come before the second run, which replaces the PDF.
    const QString design = writeDesign();
    const QString sheet = path(QStringLiteral("Rose.pdf"));
    ASSERT_EQ(runHoop({"print", design, "-o", sheet}, home.path()).exitCode, 0);
    EXPECT_TRUE(test::pdfText(sheet).contains(QStringLiteral("Telephone:0571-1234")))
        << test::pdfText(sheet).toStdString();

    writeConfig("[general]\nlanguage=zh_CN\n[companyinfo]\ncomname=绣花厂\ntel=0571-1234\n");
    const ProgramRun run = runHoop({"print", design, "-o", sheet}, home.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("actual size"))) << run.out.toStdString();

    EXPECT_EQ(test::pdfPageCount(sheet), 1);
    const QString text = test::pdfText(sheet);
    EXPECT_TRUE(text.contains(QStringLiteral("公司：绣花厂"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("电话：0571-1234"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Rose"))) << text.toStdString();

    // Drawn back at 100 dpi: the thread colour in the stitches and in the first swatch.
    const QImage page = test::renderPdf(sheet, 100);
    ASSERT_FALSE(page.isNull());
    // At 100 dpi f is about 1.389, so the point (59, 735) checked below, in the middle of the
    // first swatch (54 to 65 by 730 to 741), falls on pixel (81, 1020).
    const double f = 100.0 / 72; // A4 without margins: one page unit is one point
    const QColor thread = qcolor(kThread);
    const QRect area(QPoint(int(20 * f), int(80 * f)), QPoint(int(575 * f), int(720 * f)));
    EXPECT_TRUE(test::anyPixel(page, area, [&](QColor c) { return test::near(c, thread, 8); }));
    EXPECT_TRUE(test::near(page.pixelColor(int(59 * f), int(735 * f)), thread, 8));
}

TEST_F(PrintCommand, FlagsOverrideTheSavedOptions)
{
    // Three runs share this file. The first shows that the saved cominfo=0 holds without flags,
    // the second that --header beats it, and the third that a typed stitch count is printed when
    // the design information is not switched off.
    writeConfig("[printer]\ncominfo=0\ncolor=0\n[companyinfo]\ncomname=Stitch Co\n");
    const QString design = writeDesign();
    const QString sheet = path(QStringLiteral("a.pdf"));
    ProgramRun run = runHoop({"print", design, "-o", sheet}, home.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(test::pdfText(sheet).contains(QStringLiteral("Stitch Co")));

    // The text is one argument with a line break inside, and each half is looked for separately.
    // The count is passed together with --no-info, which has to win: no "Stitches:" heading may
    // appear.
    run = runHoop({"print", design, "-o", sheet, "--header", "--no-info", "--fit", "--text",
                      "Left chest\nnavy polo", "--stitches", "4321"},
        home.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("fit to paper"))) << run.out.toStdString();
    const QString text = test::pdfText(sheet);
    EXPECT_TRUE(text.contains(QStringLiteral("Stitch Co"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Left chest"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("navy polo"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Stitches:"))) << text.toStdString();

    run = runHoop({"print", design, "-o", sheet, "--stitches", "4321"}, home.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(test::pdfText(sheet).contains(QStringLiteral("4321")));
}

TEST_F(PrintCommand, ActualSizeIsTheDesignsTrueSizeOnEveryPaper)
{
    // 89.8 x 50.8 mm, the design of the report that measured 112.0 x 63.2 mm on A4.
    const QString design = path(QStringLiteral("Badge.dst"));
    // DST coordinates count tenths of a millimetre, so 898 by 508 units are 89.8 by 50.8 mm.
    test::spanning(898, 508).save(design.toStdString());
    const QString sheet = path(QStringLiteral("bare.pdf"));
    constexpr int kDpi = 127; // five pixels a millimetre
    for (const char* paper : {"A4", "A3", "Letter"}) {
        // Everything but the stitches is switched off, so that each pixel that is not white
        // belongs to the design and the bounds below measure nothing else.
        const ProgramRun run
            = runHoop({"print", design, "--actual", "--paper", paper, "--no-shading", "--no-marks",
                          "--no-header", "--no-info", "--no-colors", "--no-border", "-o", sheet},
                home.path());
        ASSERT_EQ(run.exitCode, 0) << paper << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("scale 1.00"))) << run.out.toStdString();
        const QImage page = test::renderPdf(sheet, kDpi);
        ASSERT_FALSE(page.isNull()) << paper;
        const QRect drawn
            = test::boundsOf(page, page.rect(), [](QColor c) { return c != QColor(Qt::white); });
        // The hairline adds up to a pixel on each side.
        EXPECT_NEAR((drawn.width() - 1) / 5.0, 89.8, 0.5) << paper;
        // At five pixels a millimetre 50.8 mm are 254 pixels from the first row to the last, which
        // makes a height of 255 rows; hence the 1 taken off. The tolerance of 0.5 mm is 2.5
        // pixels.
        EXPECT_NEAR((drawn.height() - 1) / 5.0, 50.8, 0.5) << paper;
    }
}

TEST_F(PrintCommand, ABadDesignOrUsageWritesNoSheet)
{
    const QString sheet = path(QStringLiteral("sheet.pdf"));
    // The sheet exists before any run, so each case can prove that a refused command leaves the
    // earlier file byte for byte as it was.
    ASSERT_TRUE(test::writeBytes(sheet, "the old sheet"));
    const QString damaged = path(QStringLiteral("Short.dst"));
    // Too short even for the 512-byte header that a DST file starts with.
    ASSERT_TRUE(test::writeBytes(damaged, QByteArray(100, ' ')));
    const QString design = writeDesign();

    struct Case
    {
        QStringList args;
        int exitCode;
    };
    // Exit code 1 stands for a design that cannot be loaded, 2 for a mistake in the arguments: no
    // output named, flags that contradict each other, a bad value or an unknown flag. The usage
    // cases name a good design, so that only the arguments can be at fault.
    const Case cases[] = {
        {{"print", path(QStringLiteral("Missing.dst")), "-o", sheet}, 1},
        {{"print", damaged, "-o", sheet}, 1},
        {{"print", design}, 2},
        {{"print", design, "-o", sheet, "--fit", "--actual"}, 2},
        {{"print", design, "-o", sheet, "--header", "--no-header"}, 2},
        {{"print", design, "-o", sheet, "--stitches", "12a"}, 2},
        {{"print", design, "-o", sheet, "--paper", "B9"}, 2},
        {{"print", design, "-o", sheet, "--bogus"}, 2},
    };
    for (const Case& c : cases) {
        const ProgramRun run = runHoop(c.args, home.path());
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_EQ(test::readBytes(sheet), QByteArray("the old sheet"))
            << c.args.join(' ').toStdString();
    }
}

// A logo that cannot be read is left out with a word on stderr; a design beyond the drawing
// budget is refused before any drawing, and the sheet before stays.
TEST_F(PrintCommand, SaysWhatItLeavesOutAndRefusesDesignsBeyondItsBudget)
{
    // The file is there but is no bitmap. The run must still succeed and print the company's name,
    // with the logo's file name in the warning.
    ASSERT_TRUE(test::writeBytes(home.filePath(QStringLiteral("companylogo.bmp")), "not a bmp"));
    writeConfig("[general]\nlanguage=en\n[companyinfo]\ncomname=Stitch Co\n");
    const QString design = writeDesign();
    const QString sheet = path(QStringLiteral("sheet.pdf"));
    ProgramRun run = runHoop({"print", design, "-o", sheet, "--header"}, home.path());
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("logo"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("companylogo.bmp"))) << run.err.toStdString();
    EXPECT_TRUE(test::pdfText(sheet).contains(QStringLiteral("Stitch Co")));

    // One stitch over the budget, each a step of one unit to the right.
    QByteArray big(512, ' ');
    // The message expected below names 4000001 stitches, so the budget itself is 4000000 and this
    // is the smallest count refused.
    const auto stitches = static_cast<qsizetype>(cli::kSheetStitchBudget + 1);
    // Header, three bytes for each stitch and three closing records: 512 + 3 * 4000004 = 12000524
    // bytes, reserved at once so that the loop does not keep growing the array.
    big.reserve(512 + 3 * (stitches + 3));
    for (qsizetype i = 0; i < stitches; ++i) {
        // The length has to be given because the record holds a zero byte; taken as a C string it
        // would end after its first byte. The closing records below need their length for the same
        // reason.
        big.append("\x01\x00\x03", 3);
    }
    big.append(QByteArray("\x00\x00\xF3", 3).repeated(3));
    const QString huge = path(QStringLiteral("Huge.dst"));
    ASSERT_TRUE(test::writeBytes(huge, big));
    // The first run has put a PDF here, so the marker text must be written again before the
    // refused run.
    ASSERT_TRUE(test::writeBytes(sheet, "the old sheet"));
    run = runHoop({"print", huge, "-o", sheet}, home.path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("4000001 stitches"))) << run.err.toStdString();
    EXPECT_EQ(test::readBytes(sheet), QByteArray("the old sheet"));
}

TEST_F(PrintCommand, AFullDiskKeepsTheOldSheet)
{
    // Stops here when the shim is not loaded, because the run below counts on FullDisk making it
    // fail.
    ASSERT_TRUE(test::FullDisk::shimLoaded());
    const QString design = writeDesign();
    const QString sheet = path(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(test::writeBytes(sheet, "the old sheet"));
    ProgramRun run;
    {
        // The design, its colours and the old sheet are already on disk when the limit starts, and
        // the block ends it before the checks read the directory.
        const test::FullDisk full(work.path().toStdString(), 1000);
        run = runHoop({"print", design, "-o", sheet}, home.path());
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("sheet.pdf"))) << run.err.toStdString();
    EXPECT_EQ(test::readBytes(sheet), QByteArray("the old sheet"));
    // A part-written sheet left beside the old one would raise this count.
    EXPECT_EQ(QDir(work.path()).entryList(QDir::Files).size(), 3); // design, colours, sheet
}

} // namespace
} // namespace hoop
