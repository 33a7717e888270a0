// The statistics report as the user makes it: the pricing options typed into the browser's
// group, "保存统计结果", the file in the user folder and the text viewer asked to show it.
#include "app/UrlSink.h"
#include "app/WindowFixture.h"

#include "app/browser/DesignBrowser.h"
#include "app/listing/DesignFolder.h"
#include "app/listing/DesignListing.h"
#include "app/pricing/FolderDesigns.h"
#include "app/pricing/TotalReport.h"
#include "app/statistics/ReportNotice.h"
#include "app/statistics/StatisticsOptions.h"

#include <QDesktopServices>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>

using namespace hoop;
using namespace hooptest;

namespace {

class StatisticsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &sink, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QLocale::setDefault(QLocale::system());
    }

    // The window in browser mode on the designs folder, its listing done, the options shown.
    void openBrowser()
    {
        makeWindow();
        window->openArgument(fsPath(design(QStringLiteral("rose.big.dst"), shamrockDst())));
        QSignalSpy finished(window->listing(), &DesignListing::finished);
        window->run(Command::Browser);
        ASSERT_TRUE(window->browserShown());
        ASSERT_TRUE(finished.wait(10000));
        options = window->browser()->statistics();
        ASSERT_FALSE(options->isVisible());
        window->browser()->findChild<QPushButton*>(QStringLiteral("showStatistics"))->click();
        ASSERT_TRUE(options->isVisible());
    }

    QLineEdit* box(const char* name) const
    {
        return options->findChild<QLineEdit*>(QLatin1String(name));
    }

    // Types `text` into the box as the user would, then leaves it.
    void type(const char* name, const QString& text) const
    {
        QLineEdit* b = box(name);
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Backspace);
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }

    void save() const { options->findChild<QPushButton*>(QStringLiteral("saveReport"))->click(); }

    QString reportFile() const { return home.filePath(QLatin1String(kReportFileName)); }

    UrlSink sink;
    StatisticsOptions* options = nullptr;
};

TEST_F(StatisticsTest, BoxesFilterTheirInputAndLeavingThemChainsTheRanges)
{
    openBrowser();
    type("startStitches", QStringLiteral("15a00"));
    EXPECT_EQ(box("startStitches")->text(), QStringLiteral("1500"));
    EXPECT_EQ(box("low1")->text(), QStringLiteral("1500"));
    EXPECT_FALSE(box("low1")->isEnabled());

    type("high1", QStringLiteral("900")); // below its low end: raised to it
    EXPECT_EQ(box("high1")->text(), QStringLiteral("1500"));
    EXPECT_EQ(box("low2")->text(), QStringLiteral("1500"));
    type("high2", QString());
    EXPECT_EQ(box("high2")->text(), QStringLiteral("1500"));
    EXPECT_EQ(box("low3")->text(), QStringLiteral("1500"));

    // In a locale with a point, a price takes the point and no comma.
    type("price1", QStringLiteral("0,8x"));
    EXPECT_EQ(box("price1")->text(), QStringLiteral("08"));
    type("price1", QStringLiteral("0.8.5"));
    EXPECT_EQ(box("price1")->text(), QStringLiteral("0.85"));
}

TEST_F(StatisticsTest, ReportWaitsForTheListingAndIsTheFolderPricedWithoutTheWindow)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    design(QStringLiteral("花样.dst"));
    writeFile(designs.path(), QStringLiteral("broken.dst"), QByteArray("too short"));
    openBrowser();
    // 1475 stitches: up to the start; 2564: range 2.
    type("startStitches", QStringLiteral("1500"));
    type("startAmount", QStringLiteral("10"));
    type("high1", QStringLiteral("2000"));
    type("price1", QStringLiteral("0,8"));
    type("high2", QStringLiteral("3000"));
    type("price2", QStringLiteral("0,6"));
    EXPECT_EQ(box("price2")->text(), QStringLiteral("0,6"));

    // A listing under way: the report waits for it instead of pricing rows still loading.
    QSignalSpy finished(window->listing(), &DesignListing::finished);
    window->loadfolder(fsPath(designs.path()), true);
    ASSERT_TRUE(window->listing()->busy());
    save();
    EXPECT_FALSE(QFile::exists(reportFile()));
    ASSERT_TRUE(waitUntil([&] { return !sink.urls.isEmpty(); }, 10000));
    EXPECT_EQ(sink.urls, QList<QUrl>{QUrl::fromLocalFile(reportFile())});

    // The same bytes as the folder read and priced without the window (`hoop price`).
    ReportRequest request;
    request.folder = withTrailingSlash(fsPath(designs.path()));
    ASSERT_TRUE(readFolderDesigns(request.folder, request.designs));
    request.options = options->options();
    request.decimalPoint = ",";
    // In the locale's character set (the tests run in C.UTF-8), names read in GBK.
    const TotalReport expected = makeTotalReport(request, CodePage("UTF-8"), CodePage("GBK"));
    const QByteArray written = readAll(reportFile());
    EXPECT_EQ(written.toStdString(), expected.bytes);
    const QString text = QString::fromUtf8(written);
    EXPECT_EQ(text.toUtf8(), written); // valid UTF-8
    EXPECT_TRUE(text.contains(QStringLiteral("2564           0,6            1,54 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("1475           --             10,00 ")));
    EXPECT_TRUE(text.contains(QStringLiteral("broken                        无法读取")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("汇总:11,54\r\n")));

    // The status bar names the report's full path and offers to keep a copy of it.
    auto* notice = window->statusBar()->findChild<ReportNotice*>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->saveAsButton()->isVisible());
    EXPECT_TRUE(notice->text().contains(QStringLiteral("could not be read")))
        << notice->text().toStdString();
    EXPECT_TRUE(notice->text().contains(QDir::toNativeSeparators(reportFile())))
        << notice->text().toStdString();
    const QString copy = designs.filePath(QStringLiteral("kept.txt"));
    ASSERT_TRUE(notice->saveCopy(copy));
    EXPECT_EQ(readAll(copy), written);
}

TEST_F(StatisticsTest, AShopThatNeedsGbkGetsItsReportInGbk)
{
    ProgramSettings settings = defaultSettings();
    settings.reportCodePage = "GBK";
    makeWindow(settings);
    window->openArgument(fsPath(design(QStringLiteral("花样.dst"), shamrockDst())));
    window->run(Command::Browser);
    ASSERT_TRUE(waitUntil([&] { return !window->listing()->busy(); }, 10000));
    window->browser()->findChild<QPushButton*>(QStringLiteral("showStatistics"))->click();
    window->browser()->statistics()->findChild<QPushButton*>(QStringLiteral("saveReport"))->click();
    ASSERT_TRUE(waitUntil([&] { return !sink.urls.isEmpty(); }, 10000));
    const std::string written = readAll(reportFile()).toStdString();
    const std::string text = CodePage("GBK").toUtf8(written);
    EXPECT_NE(text.find("花样"), std::string::npos);
    EXPECT_NE(text.find("汇总:"), std::string::npos);
    EXPECT_EQ(written.find("花样"), std::string::npos); // not UTF-8
}

TEST_F(StatisticsTest, FailuresAreSaidAndNothingIsWrittenOrOpened)
{
    openBrowser();
    type("high1", QStringLiteral("100000"));
    type("price1", QString()); // the shamrock needs it
    const QString missing = closeNextMessageBox([&] { save(); });
    EXPECT_TRUE(missing.contains(QStringLiteral("条件一 单价(厘)"))) << missing.toStdString();
    EXPECT_FALSE(QFile::exists(reportFile()));

    type("price1", QStringLiteral("1"));
    ASSERT_TRUE(QDir(home.path()).mkdir(QLatin1String(kReportFileName))); // cannot be replaced
    const QString failed = closeNextMessageBox([&] { save(); });
    EXPECT_TRUE(failed.contains(QStringLiteral("total.txt"))) << failed.toStdString();
    EXPECT_TRUE(sink.urls.isEmpty());
}

} // namespace
