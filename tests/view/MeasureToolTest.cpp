// The measuring tool's press-drag-release cycle and its text, and the overlay's numbers.
#include "view/MeasureTool.h"

#include <gtest/gtest.h>

namespace hoop {
namespace {

TEST(MeasureTool, DistanceTextIsMillimetresAtTheModelScale)
{
    EXPECT_EQ(MeasureTool::distanceText(100, 1), "28.3mm");
    EXPECT_EQ(MeasureTool::distanceText(100, 2), "14.2mm");
    EXPECT_EQ(MeasureTool::distanceText(0, 1), "0.0mm");
    EXPECT_EQ(MeasureTool::distanceText(3.5278 * 250, 0.5f), "500.0mm");
}

TEST(MeasureTool, ServesOnePressDragReleaseThenDisarms)
{
    MeasureTool tool;
    EXPECT_FALSE(tool.press({5, 5})); // not armed: an ordinary press
    EXPECT_FALSE(tool.takePanBlock());

    tool.setArmed(true);
    EXPECT_TRUE(tool.press({10, 20}));
    EXPECT_TRUE(tool.drawing());
    EXPECT_EQ(tool.text(), "");
    EXPECT_TRUE(tool.move({70, 100}, 1)); // 100 pixels away
    EXPECT_EQ(tool.text(), "28.3mm");
    EXPECT_EQ(tool.end().x, 70);
    EXPECT_TRUE(tool.release());
    EXPECT_FALSE(tool.armed());
    EXPECT_FALSE(tool.drawing());
    EXPECT_EQ(tool.text(), "");
    EXPECT_FALSE(tool.move({0, 0}, 1));

    // The pan request that follows the measurement is ignored once.
    EXPECT_TRUE(tool.takePanBlock());
    EXPECT_FALSE(tool.takePanBlock());
}

} // namespace
} // namespace hoop
