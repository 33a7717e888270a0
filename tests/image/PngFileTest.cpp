// PNG writing without Qt: the pixels read back with libpng's own reader, and a failed write
// that leaves nothing behind.
#include "image/PngFile.h"

#include <png.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace hoop {
namespace {

namespace fs = std::filesystem;

// The picture in `png` as 0xAARRGGBB pixels, read with libpng's simplified API.
RgbImage decode(const std::string& png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return {};
    }
    image.format = PNG_FORMAT_BGRA; // the bytes of 0xAARRGGBB words on this machine
    RgbImage out(static_cast<int>(image.width), static_cast<int>(image.height), 0);
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        return {};
    }
    return out;
}

TEST(PngFile, PixelsSurviveTheRoundTrip)
{
    RgbImage image(5, 3, 0xFFFFFFFF);
    image.setPixel(0, 0, 0xFFFF0000);
    image.setPixel(4, 0, 0xFF00FF00);
    image.setPixel(2, 2, 0xFF0000FF);
    image.setPixel(3, 1, 0xFF123456);
    std::string png;
    ASSERT_TRUE(encodePng(image, png));
    const RgbImage back = decode(png);
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, image.pixels);

    EXPECT_FALSE(encodePng(RgbImage(), png)); // a null picture has no PNG
    EXPECT_TRUE(png.empty());
}

TEST(PngFile, WritesThroughAWholeFileOrNothing)
{
    const fs::path dir = fs::path(::testing::TempDir()) / "png-file";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "picture.png").string();
    std::ofstream(path) << "old";
    ASSERT_TRUE(writePngFile(RgbImage(4, 4, 0xFF336699), path));
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(decode(written).pixels, std::vector<std::uint32_t>(16, 0xFF336699));

    const std::string missing = (dir / "no-such-folder" / "picture.png").string();
    const Status s = writePngFile(RgbImage(4, 4, 0), missing);
    EXPECT_EQ(s.code, Status::Code::WriteFailed);
    EXPECT_NE(s.message.find(missing), std::string::npos) << s.message;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

} // namespace
} // namespace hoop
