#include "render/InfoBlock.h"
#include "render/JpegFile.h"
#include "render/SimulationSave.h"
#include "render/Trendertobmp.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

namespace hoop {
namespace {

using test::DstBuilder;
using test::TempFolder;

// A small zigzag of one colour in the middle of the picture.
DstBuilder smallDesign()
{
    DstBuilder dst;
    dst.stitch(0, 0).stitch(40, 20).stitch(40, -20).stitch(40, 20);
    return dst;
}

TEST(Renderer, BackgroundAndTextAfterBrightening)
{
    const struct
    {
        std::uint32_t backcolor;
        int background; // grey of the saved background
        bool darkText;
    } cases[] = {{0xFFFFFF, 255, true}, {0x000000, 20, false}};
    TempFolder folder;
    const std::string design = folder.write("Sample.dst", smallDesign());
    for (const auto& c : cases) {
        Trendertobmp renderer({}, 600, 400);
        ASSERT_TRUE(renderer.contextStatus().isOk()) << renderer.contextStatus().message;
        ASSERT_TRUE(renderer.loadfromfile(design).isOk());
        renderer.setbackcolor(c.backcolor);
        EXPECT_EQ(renderer.fontcolor(), c.backcolor ^ 0xFFFFFFu);
        const std::string out = folder.path("out.jpg");
        ASSERT_TRUE(renderer.rendertobmp(out, 1).isOk());
        const QImage picture(QString::fromStdString(out));
        ASSERT_EQ(picture.size(), QSize(604, 404));
        // Background in the bottom corners, away from design and text.
        for (const QPoint p : {QPoint(2, 401), QPoint(601, 401), QPoint(601, 2)}) {
            const QColor col = picture.pixelColor(p);
            EXPECT_NEAR(col.red(), c.background, 2);
            EXPECT_NEAR(col.green(), c.background, 2);
            EXPECT_NEAR(col.blue(), c.background, 2);
        }
        // The first text line ("Design Name: Sample") reaches the text colour.
        const auto [darkest, brightest] = test::greyRange(picture, QRect(10, 10, 150, 18));
        if (c.darkText) {
            EXPECT_LT(darkest, 40);
        } else {
            EXPECT_GT(brightest, 215);
        }
    }
}

TEST(Renderer, SavedBitmapIsTheBackgroundBrightenedByTwenty)
{
    TempFolder folder;
    const std::string design = folder.write("Sample.dst", smallDesign());
    const struct
    {
        std::uint32_t backcolor;
        QColor expected;
    } cases[] = {{0x000000, QColor(20, 20, 20)}, {0xEEEEEE, QColor(255, 255, 255)},
        {0xFA6400, QColor(20, 120, 255)}, // red 0, green 100, blue 250
        {0xEAEBEC, QColor(255, 255, 254)}};
    for (const auto& c : cases) {
        Trendertobmp renderer({}, 50, 30);
        ASSERT_TRUE(renderer.loadfromfile(design).isOk());
        renderer.setbackcolor(c.backcolor);
        QImage bmp;
        ASSERT_TRUE(renderer.savetobmp(1, bmp).isOk());
        EXPECT_EQ(bmp.format(), QImage::Format_RGB888);
        ASSERT_EQ(bmp.size(), QSize(52, 32));
        EXPECT_EQ(bmp.pixelColor(0, 0), c.expected);
        EXPECT_EQ(bmp.pixelColor(51, 31), c.expected);
    }
}

TEST(Renderer, JpegStoresTheDensityOfTheScale)
{
    TempFolder folder;
    const std::string design = folder.write("Sample.dst", smallDesign());
    // 90 dots per inch at scale 1, cut (not rounded) to a whole number.
    const struct
    {
        float bili;
        int dpi;
    } cases[] = {{1.0f, 90}, {2.345f, 211}, {8.0f, 720}, {0.5f, 45}, {0.999f, 89}};
    for (const auto& c : cases) {
        Trendertobmp renderer({}, 100, 100);
        ASSERT_TRUE(renderer.loadfromfile(design).isOk());
        const std::string out = folder.path("dpi.jpg");
        ASSERT_TRUE(renderer.rendertobmp(out, c.bili).isOk());
        const auto density = test::readJfifDensity(out);
        ASSERT_TRUE(density.has_value());
        EXPECT_EQ(density->units, 1); // dots per inch
        EXPECT_EQ(density->x, c.dpi) << c.bili;
        EXPECT_EQ(density->y, c.dpi) << c.bili;
    }
}

TEST(Renderer, DesignBeyondTheCapIsFittedAndItsScaleStored)
{
    TempFolder folder;
    DstBuilder dst;
    dst.stitch(0, 0);
    for (int x = 100; x <= 2000; x += 100) { // 200 mm: about 5600 pixels at 8 times
        dst.stitch(100, (x / 100) % 2 == 1 ? 50 : -50);
    }
    SimulationSaveRequest request;
    request.designPath = folder.write("Wide.dst", dst);
    request.outputPath = folder.path("Wide.jpg");
    const SimulationSaveResult result = saveSimulationPicture(request);
    ASSERT_TRUE(result.status.isOk()) << result.status.message;
    EXPECT_LT(result.size.scale, 8.0f);
    EXPECT_EQ(result.imageWidth, 3004);
    EXPECT_LT(result.imageHeight, 600);
    const QImage picture(QString::fromStdString(request.outputPath));
    EXPECT_EQ(picture.size(), QSize(result.imageWidth, result.imageHeight));
    const auto density = test::readJfifDensity(request.outputPath);
    ASSERT_TRUE(density.has_value());
    // 745.6 model units wide with margins at scale 1, 5964 at 8: fitted into 3000 the scale is
    // 8 x 3000 / 5964 = 4.024, stored as 362 dots per inch.
    EXPECT_NEAR(result.size.scale, 4.024f, 0.001f);
    EXPECT_EQ(density->x, 362);
}

TEST(Renderer, FailedSaveLeavesNoFile)
{
    TempFolder folder;
    const std::string design = folder.write("Sample.dst", smallDesign());
    Trendertobmp renderer({}, 200, 200);
    ASSERT_TRUE(renderer.loadfromfile(design).isOk());

    // A folder that does not exist.
    EXPECT_FALSE(renderer.rendertobmp(folder.path("missing/out.jpg"), 1).isOk());
    // A folder standing where the file should go: the rename fails and the temporary is removed.
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder.path("taken.jpg"))));
    const Status status = renderer.rendertobmp(folder.path("taken.jpg"), 1);
    EXPECT_FALSE(status.isOk());
    EXPECT_FALSE(status.message.empty());
    EXPECT_EQ(folder.entries(), QStringList({"Sample.dst", "taken.jpg"}));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder.path("taken.jpg"))).isDir());
}

TEST(Renderer, ContextThatCannotBeMadeIsAnErrorNotABlackPicture)
{
    TempFolder folder;
    const std::string design = folder.write("Sample.dst", smallDesign());
    Trendertobmp renderer({}, 1 << 20, 16); // wider than any driver draws
    EXPECT_EQ(renderer.contextStatus().code, Status::Code::NoOpenGl);
    EXPECT_NE(renderer.contextStatus().message.find("offscreen OpenGL context"), std::string::npos);
    renderer.loadfromfile(design);
    const Status status = renderer.rendertobmp(folder.path("black.jpg"), 1);
    EXPECT_FALSE(status.isOk());
    EXPECT_EQ(status.message, renderer.contextStatus().message);
    QImage image;
    EXPECT_FALSE(renderer.savetobmp(1, image).isOk());
    EXPECT_EQ(folder.entries(), QStringList({"Sample.dst"}));
}

TEST(Renderer, TheInformationBlockForAFewDesigns)
{
    // The lines written into the saved picture, for designs read as the save reads them.
    const struct
    {
        const char* file;
        QLocale locale;
        QStringList lines;
    } cases[] = {
        {"Star.DST", QLocale::c(),
            {"Design Name: Star", "Stitchs: 2564", "Colors: 2", "Size(inch): 2.327 * 2.453",
                "Size(mm): 59.1 * 62.3", "Sequins: 0", "Made here", "", "shop@example.org"}},
        {"spiralbox.dst", QLocale(QLocale::German, QLocale::Germany),
            {"Design Name: spiralbox", "Stitchs: 93", "Colors: 16", "Size(inch): 1,429 * 1,425",
                "Size(mm): 36,3 * 36,2", "Sequins: 0", "Made here", "", "shop@example.org"}},
        {"random1-premier.dst", QLocale::c(),
            {"Design Name: random1-premier", "Stitchs: 246", "Colors: 10",
                "Size(inch): 3.732 * 3.811", "Size(mm): 94.8 * 96.8", "Sequins: 0", "Made here", "",
                "shop@example.org"}},
    };
    const CreditLines credits = {"Made here", "", "shop@example.org"};
    for (const auto& c : cases) {
        Trendertobmp renderer({}, 300, 300);
        ASSERT_TRUE(renderer.loadfromfile(std::string(HOOP_TEST_DATA "/") + c.file).isOk());
        EXPECT_EQ(infoBlockLines(renderer.design(), credits, c.locale), c.lines) << c.file;
    }
}

TEST(Renderer, ColourListFollowsTheDesignAndIgnoresOtherIndices)
{
    TempFolder folder;
    DstBuilder dst = smallDesign();
    dst.colorChange().stitch(-120, -20).stitch(40, 40).stitch(40, -40);
    Trendertobmp renderer({}, 100, 100);
    ASSERT_TRUE(renderer.loadfromfile(folder.write("Two.dst", dst)).isOk());
    ASSERT_EQ(renderer.colorlist().size(), 2u);
    EXPECT_EQ(renderer.colorlist()[1], 0x00FF0000u); // palette entry 1: blue
    renderer.setcolorlist(1, 0x123456);
    renderer.setcolorlist(2, 0xABCDEF);
    renderer.setcolorlist(-1, 0xABCDEF);
    EXPECT_EQ(renderer.colorlist(), (std::vector<std::uint32_t>{0x0000FF00u, 0x123456u}));
}

} // namespace
} // namespace hoop
