/*
 * Turns a QImage into JPEG bytes in memory and hands the finished bytes to saveFile().
 * encodeJpeg() does the Qt and C++ work: it checks the image, converts it to RGB888, collects row
 * pointers and maps the outcome to a Status; compress() makes the libjpeg calls in between. An
 * encoder failure travels from onJpegError() by longjmp to compress(), which returns false with
 * the text in the ErrorManager they share.
 */
#include "render/JpegFile.h"

#include "model/SaveFile.h"
#include "text/Messages.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace hoop {

namespace {

struct ErrorManager
{
    // Must stay the first member: onJpegError() casts the jpeg_error_mgr pointer it gets back to
    // the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg expects error_exit not to return, so the text is formatted into the manager first and
// then the jump leaves the encoder.
extern "C" void onJpegError(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Replaces libjpeg's default output_message, which prints to stderr.
extern "C" void onJpegMessage(j_common_ptr) { }

// The libjpeg part, free of objects with destructors so that its error jump skips none.
// Returns false with `manager.message` set on failure; `*out` (malloc'ed) holds the file.
bool compress(const unsigned char* const* rows, int width, int height, int quality, int dotsPerInch,
    unsigned char** out, unsigned long* outSize, ErrorManager& manager)
{
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = onJpegError;
    manager.base.output_message = onJpegMessage;
    if (setjmp(manager.jump) != 0) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, outSize);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set above, and resets quality and density, so those are set
    // after it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.write_JFIF_header = TRUE;
    info.density_unit = 1; // dots per inch
    info.X_density = static_cast<UINT16>(dotsPerInch);
    info.Y_density = static_cast<UINT16>(dotsPerInch);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines() advances next_scanline, which both picks the row and ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows[info.next_scanline]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

std::string encodeJpeg(const QImage& image, int quality, int dotsPerInch, Status& error)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
        error = Status::error(Status::Code::BadData, msg("there is no picture to save"));
        return {};
    }
    const QImage rgb = image.format() == QImage::Format_RGB888
        ? image
        : image.convertToFormat(QImage::Format_RGB888);
    // QImage pads rows to 4 bytes (5 pixels take 15 bytes, stored in 16), so the encoder gets one
    // pointer per row. They point into `rgb`, which has to outlive compress().
    std::vector<const unsigned char*> rows(static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        rows[static_cast<std::size_t>(y)] = rgb.constScanLine(y);
    }
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ErrorManager manager{};
    const bool ok = compress(rows.data(), rgb.width(), rgb.height(), std::clamp(quality, 1, 100),
        std::clamp(dotsPerInch, 1, 65535), &buffer, &size, manager);
    std::string bytes;
    if (ok && buffer != nullptr) {
        bytes.assign(reinterpret_cast<const char*>(buffer), size);
        error = Status::ok();
    } else {
        error = Status::error(
            Status::Code::BadData, msg("the JPEG encoder failed: %1", {manager.message}));
    }
    std::free(buffer);
    return bytes;
}

Status writeJpegFile(const QImage& image, const std::string& path, int quality, int dotsPerInch)
{
    Status status;
    const std::string bytes = encodeJpeg(image, quality, dotsPerInch, status);
    if (!status) {
        return status;
    }
    return saveFile(path, bytes);
}

} // namespace hoop
