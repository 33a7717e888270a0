// The "Design properties" window the file managers open: the finder's details of each file
// given, and what could not be read said in the window.
#include "finder/properties/PropertiesWindow.h"
#include "finder/DetailsPanel.h"

#include "support/EmbBuilder.h"
#include "support/ImageInk.h"
#include "support/TempDir.h"

#include <QLabel>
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

} // namespace
} // namespace hoop
