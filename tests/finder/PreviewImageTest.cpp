#include "finder/preview/DrawDstPreview.h"
#include "finder/preview/EmbIconImage.h"

#include "support/DesignFiles.h"
#include "support/HsqBytes.h"
#include "support/ImageInk.h"
#include "support/TempDir.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace hoop {
namespace {

using test::inkBounds;

QImage whiteImage()
{
    QImage image(196, 196, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

DstPreviewOutcome draw(const std::string& path, QImage& image, TDstSummary& summary)
{
    QPainter painter(&image);
    return DrawDstPreview(path, painter, 196, 196, true, summary);
}

QList<QRgb> inkColours(const QImage& image)
{
    return test::inkColours(image).keys();
}

QList<QRgb> rgbs(std::initializer_list<QRgb> list)
{
    QList<QRgb> out(list);
    std::sort(out.begin(), out.end());
    return out;
}

// A rectangle twice as wide as high fills the width, is 98 pixels high and starts 49 pixels
// below the top edge; its lines are green, the palette's first colour. Its right edge maps to
// x = 196, one pixel outside the picture, as the preview's scale puts it.
TEST(DrawDstPreview, WideDesignFillsTheWidth)
{
    test::TempDir dir;
    const std::string path = dir.file("wide.dst");
    test::DstBuilder()
        .stitch(0, 0)
        .stitch(100, 0)
        .stitch(100, 0)
        .stitch(0, -100)
        .stitch(-100, 0)
        .stitch(-100, 0)
        .stitch(0, 100)
        .tail()
        .write(path);
    QImage image = whiteImage();
    TDstSummary summary;
    const DstPreviewOutcome outcome = draw(path, image, summary);
    EXPECT_TRUE(outcome.file);
    EXPECT_EQ(outcome.colors.code, Status::Code::Ignored);
    EXPECT_EQ(inkBounds(image), QRect(QPoint(0, 49), QPoint(195, 147)));
    EXPECT_EQ(inkColours(image), rgbs({qRgb(0, 255, 0)}));
    EXPECT_EQ(summary.stitches, 8);
    EXPECT_DOUBLE_EQ(summary.width, 20.0);
}

// A square in four colours; the final jump widens the extent so that no line lies on the
// right or bottom edge.
std::string fourColourDesign(const test::TempDir& dir)
{
    const std::string path = dir.file("four.DST");
    test::DstBuilder()
        .stitch(10, 10)
        .stitch(40, 0)
        .colorChange()
        .stitch(0, 40)
        .colorChange()
        .stitch(-40, 0)
        .colorChange()
        .stitch(0, -40)
        .jump(30, -30)
        .tail()
        .write(path);
    return path;
}

TEST(DrawDstPreview, SavedColoursThenTheDefaultPalette)
{
    test::TempDir dir;
    const std::string path = fourColourDesign(dir);
    test::writeFile(dir.file("four.hsq"), test::hsqBytes(2, {0x00332211, 0x00665544}));
    QImage image = whiteImage();
    TDstSummary summary;
    const DstPreviewOutcome outcome = draw(path, image, summary);
    EXPECT_TRUE(outcome.colors);
    EXPECT_EQ(summary.colors, 4);
    EXPECT_EQ(inkColours(image),
        rgbs({qRgb(0x11, 0x22, 0x33), qRgb(0x44, 0x55, 0x66), qRgb(255, 0, 0), qRgb(255, 255, 0)}));
}

// A colour-sequence file whose count runs past its end: drawn in the default palette, and the
// outcome says what was wrong so the window can show it.
TEST(DrawDstPreview, DamagedColourFileFallsBackToThePalette)
{
    test::TempDir dir;
    const std::string path = fourColourDesign(dir);
    test::writeFile(dir.file("four.hsq"), test::hsqBytes(5, {0x00332211, 0x00665544, 0x00998877}));
    QImage image = whiteImage();
    TDstSummary summary;
    const DstPreviewOutcome outcome = draw(path, image, summary);
    EXPECT_TRUE(outcome.file);
    EXPECT_EQ(outcome.colors.code, Status::Code::Truncated);
    EXPECT_EQ(inkColours(image),
        rgbs({qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 0), qRgb(255, 255, 0)}));
}

TEST(DrawDstPreview, UnreadableFileDrawsNothing)
{
    QImage image = whiteImage();
    TDstSummary summary;
    EXPECT_EQ(draw("/nonexistent/x.dst", image, summary).file.code, Status::Code::NotFound);
    EXPECT_TRUE(inkBounds(image).isEmpty());
}

// Pixel values read once from the inflated bitmap with a short Python script.
TEST(EmbIconImage, RealPreview)
{
    QImage image = whiteImage();
    ASSERT_TRUE(ReadEmbIcon(HOOP_TEST_DATA "/finder/more/Star.EMB", image));
    ASSERT_EQ(image.size(), QSize(100, 100));
    EXPECT_EQ(image.pixel(50, 50), qRgb(237, 23, 31));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    int ink = 0;
    for (int count : test::inkColours(image)) {
        ink += count;
    }
    EXPECT_EQ(ink, 3127);
}

test::Bytes bmpClaiming(std::uint32_t width, std::uint32_t height)
{
    test::Bytes bmp = test::makeBmp(2, 2, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        bmp[18 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(width >> (8 * i));
        bmp[22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(height >> (8 * i));
    }
    return bmp;
}

TEST(EmbIconImage, BadPicturesLeaveTheImageAlone)
{
    test::Bytes noInfoHeader = test::makeBmp(2, 2, 0, 0, 0);
    noInfoHeader.resize(20);
    const std::pair<const char*, test::Bytes> cases[] = {
        {"absurdDimensions", bmpClaiming(100000, 100000)},
        {"tooWide", bmpClaiming(10000, 2)},
        {"tooManyPixels", bmpClaiming(5000, 5000)},
        {"notABitmap", test::Bytes{'h', 'e', 'l', 'l', 'o'}},
        {"noInfoHeader", noInfoHeader},
    };
    for (const auto& [name, bmp] : cases) {
        QImage image = whiteImage();
        EXPECT_FALSE(loadBmpImage(bmp, image)) << name;
        EXPECT_EQ(image.size(), QSize(196, 196)) << name;

        // The same picture inside an EMB file.
        test::TempDir dir;
        const std::string path = dir.file("bad.emb");
        test::writeFile(path, test::makeEmbFile(1, 1, 1, 1, {}, bmp));
        EXPECT_FALSE(ReadEmbIcon(path, image)) << name;
        EXPECT_EQ(image.size(), QSize(196, 196)) << name;
    }
}

} // namespace
} // namespace hoop
