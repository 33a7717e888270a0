// Every window in English at 1280 x 800: no text wider than the widget that shows it, and no
// Chinese text left untranslated (a missing translation, or a text looked up under another
// context than the one it was extracted under).
#include "app/WindowFixture.h"
#include "support/TextFit.h"

#include "app/browser/DesignBrowser.h"
#include "app/commands/Command.h"
#include "finder/CriteriaPanel.h"
#include "finder/FinderWindow.h"
#include "i18n/Translations.h"
#include "playback/window/PlaybackWindow.h"
#include "print/window/CompanyDialog.h"
#include "print/window/PrintWindow.h"
#include "settings/ui/AboutWindow.h"
#include "settings/ui/FabricChooser.h"
#include "settings/ui/SettingsDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace hooptest {
namespace {

const QSize kScreen(1280, 800);

class EnglishLayoutTest : public WindowTest
{
protected:
    static void SetUpTestSuite()
    {
        static const bool installed = hoop::installTranslations(hoop::Language::English);
        ASSERT_TRUE(installed);
    }

    void SetUp() override
    {
        makeWindow();
        window->resize(kScreen);
        window->openArgument(design(QStringLiteral("Star.dst")).toStdString());
        ASSERT_TRUE(waitUntil([&] { return !window->current().dstname.empty(); }));
    }

    // Shows `w` at its own size (a dialog) or at the screen's (a main window), then checks it.
    static void expectReadable(QWidget* w, bool fill)
    {
        if (fill) {
            w->resize(kScreen);
        }
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QTest::qWait(50); // layouts settle after the first show
        EXPECT_LE(w->width(), kScreen.width()) << w->windowTitle().toStdString();
        EXPECT_LE(w->height(), kScreen.height()) << w->windowTitle().toStdString();
        const QStringList clipped = clippedTexts(w);
        EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
        // A language is named in itself in the language choice; the design's name is data.
        const QStringList chinese = chineseTexts(w, {QStringLiteral("中文")});
        EXPECT_TRUE(chinese.isEmpty()) << chinese.join(QLatin1Char('\n')).toStdString();
    }
};

TEST_F(EnglishLayoutTest, MainWindowWithTheColourPanel)
{
    window->run(hoop::Command::ColourPanel);
    expectReadable(window.get(), true);
}

TEST_F(EnglishLayoutTest, DesignBrowserWithTheStatistics)
{
    window->run(hoop::Command::Browser);
    ASSERT_TRUE(window->browserShown());
    auto* statistics = window->browser()->findChild<QPushButton*>(QStringLiteral("showStatistics"));
    ASSERT_NE(statistics, nullptr);
    statistics->click();
    expectReadable(window.get(), true);
    window->browser()->showReportView(); // the list with its column headings
    expectReadable(window.get(), true);
}

TEST_F(EnglishLayoutTest, SettingsDialog)
{
    expectReadable(window->settingsDialog(), false);
}

TEST_F(EnglishLayoutTest, AboutWindow)
{
    expectReadable(window->aboutWindow(), false);
}

TEST_F(EnglishLayoutTest, FabricChooser)
{
    expectReadable(window->fabricChooser(), false);
}

TEST_F(EnglishLayoutTest, PrintWindowAndCompanyDialog)
{
    hoop::PrintWindow print(paths(), "GBK");
    ASSERT_TRUE(print.load(design(QStringLiteral("Rose.dst")), {0x0000FF}));
    expectReadable(&print, true);
    expectReadable(print.companyDialog(), false);
}

TEST_F(EnglishLayoutTest, PlaybackWindow)
{
    hoop::PlaybackWindow playback;
    playback.holdTimer(true);
    playback.play(design(QStringLiteral("Rose.dst")).toStdString(), {0x0000FF});
    playback.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&playback));
    playback.setWindowState(Qt::WindowNoState);
    expectReadable(&playback, true);
}

TEST_F(EnglishLayoutTest, FinderWindow)
{
    hoop::FinderWindow finder(hoop::FinderSettings{});
    expectReadable(&finder, true);
    // The count of results reads as English, one or many.
    finder.folderEdit()->setText(designs.path());
    for (const QString& expected :
        {QStringLiteral("Found: 1 result"), QStringLiteral("Found: 2 results")}) {
        QTest::mouseClick(finder.criteria()->searchButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return !finder.issearch(); }, 20000));
        EXPECT_EQ(finder.statusLabel()->text(), expected);
        design(QStringLiteral("Second.dst"));
    }
}

} // namespace
} // namespace hooptest
