#include "image/PngFile.h"

#include "model/SaveFile.h"
#include "text/Messages.h"

#include <png.h>

#include <bit>
#include <csetjmp>
#include <vector>

namespace hoop {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size)
{
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), size);
}

void noFlush(png_structp) { }

// Runs libpng over prepared rows. libpng reports errors by longjmp back here, so nothing with
// a destructor lives in this frame: the rows and the output belong to the caller.
bool runEncoder(
    png_structp png, png_infop info, const RgbImage& image, png_bytep* rows, std::string* out)
{
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_write_fn(png, out, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
        static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The pictures drawn here are mostly line drawings on white, which compress best and
    // fastest unfiltered (smaller than with libpng's adaptive filters, in less time).
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_rows(png, info, rows);
    // 0xAARRGGBB words are B, G, R, A bytes on a little-endian machine: libpng drops the
    // filler and swaps blue and red.
    png_write_png(png, info, PNG_TRANSFORM_STRIP_FILLER_AFTER | PNG_TRANSFORM_BGR, nullptr);
    return true;
}

} // namespace

bool encodePng(const RgbImage& image, std::string& out)
{
    out.clear();
    static_assert(std::endian::native == std::endian::little, "pixel words are written as bytes");
    if (image.isNull()) {
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows[static_cast<std::size_t>(y)]
            = reinterpret_cast<png_bytep>(const_cast<std::uint32_t*>(image.pixels.data()
                + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)));
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    const bool ok = info != nullptr && runEncoder(png, info, image, rows.data(), &out);
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        out.clear();
    }
    return ok;
}

Status writePngFile(const RgbImage& image, const std::string& path, SaveDurability durability)
{
    std::string png;
    if (!encodePng(image, png)) {
        return Status::error(
            Status::Code::WriteFailed, msg("cannot encode the picture for %1", {path}));
    }
    return saveFile(path, png, durability);
}

} // namespace hoop
