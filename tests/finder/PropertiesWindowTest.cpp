// The "Design properties" window the file managers open: the finder's details of each file
// given, and what could not be read said in the window.
#include "finder/properties/PropertiesWindow.h"
#include "finder/DetailsPanel.h"

#include "support/EmbBuilder.h"
#include "support/ImageInk.h"
#include "support/TempDir.h"

#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace hoop {
namespace {

TEST(PropertiesWindow, ShowsTheSummaryOfOneDesign)
{
    PropertiesWindow window({HOOP_TEST_DATA "/Star.DST"});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Design properties - Star.DST"));
    const DetailsPanel* panel = window.panel(0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->value(0), QStringLiteral("Star.DST"));
    EXPECT_EQ(panel->value(1), QStringLiteral("2565"));
    EXPECT_EQ(panel->value(2), QStringLiteral("2"));
    EXPECT_EQ(panel->value(3), QStringLiteral("59.1x62.3mm"));
    EXPECT_FALSE(test::inkColours(panel->preview()).isEmpty());
    // Nothing went wrong, so there is no message line; the finder's note on opening files is
    // not shown outside the finder.
    EXPECT_TRUE(window.problems().isEmpty());
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        EXPECT_FALSE(label->isVisible() && label->text().startsWith(QStringLiteral("注")))
            << label->text().toStdString();
    }
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

TEST(PropertiesWindow, SeveralFilesGetATabEachAndProblemsAreSaid)
{
    test::TempDir dir;
    const std::string broken = dir.file("broken.dst");
    test::writeFile(broken, {'L', 'A', ':'});
    PropertiesWindow window(
        {HOOP_TEST_DATA "/Star.DST", HOOP_TEST_DATA "/finder/more/Star.EMB", broken});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Star.EMB"));
    EXPECT_EQ(window.panel(1)->value(1), QStringLiteral("2552"));
    EXPECT_EQ(window.panel(2)->value(1), QStringLiteral("0"));
    EXPECT_TRUE(window.problems().contains(QStringLiteral("broken.dst")))
        << window.problems().toStdString();
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("problems"))->isVisible());
}

// The program the file managers start speaks one language: its caption and its labels both
// follow the locale (it installs the translations, as the viewer does).
TEST(PropertiesWindow, TheProgramSpeaksTheLocalesLanguage)
{
    test::TempDir home;
    const struct
    {
        const char* locale;
        const char* caption;
    } cases[]
        = {{"zh_CN.UTF-8", "版带属性 - Star.DST"}, {"en_US.UTF-8", "Design properties - Star.DST"}};
    for (const auto& c : cases) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.locale));
        env.insert(QStringLiteral("HOOPSCOPE_HOME"), QString::fromStdString(home.path().string()));
        QProcess window;
        window.setProcessEnvironment(env);
        window.start(QStringLiteral(HOOPSCOPE_PROPERTIES_PATH),
            {QStringLiteral(HOOP_TEST_DATA "/Star.DST")});
        ASSERT_TRUE(window.waitForStarted());
        // xdotool is not ours: without the sanitizer runtime these tests preload.
        QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
        plain.remove(QStringLiteral("LD_PRELOAD"));
        QProcess search;
        search.setProcessEnvironment(plain);
        search.start(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--pid"),
                QString::number(window.processId()), QStringLiteral("--name"),
                QStringLiteral("Star")});
        EXPECT_TRUE(search.waitForFinished(30000));
        const QByteArray id = search.readAllStandardOutput().trimmed().split('\n').value(0);
        QProcess name;
        name.setProcessEnvironment(plain);
        name.start(
            QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::fromLatin1(id)});
        EXPECT_TRUE(name.waitForFinished(30000));
        EXPECT_EQ(
            QString::fromUtf8(name.readAllStandardOutput().trimmed()), QString::fromUtf8(c.caption))
            << c.locale;
        window.kill();
        window.waitForFinished();
    }
}

} // namespace
} // namespace hoop
