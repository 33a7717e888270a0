/*
 * Gets the preview bitmap out of an EMB file and decodes it into a picture. ReadEmbIconPicture
 * chains the steps: ReadEmbIconData copies the stream from the compound file and has
 * inflateEmbIcon unpack it, then decodeEmbIconBitmap decodes the result. Each step returns its
 * failure at once, so the picture is not touched until a complete bitmap file has been inflated.
 */
#include "finder/readers/EmbIcon.h"

#include "finder/readers/LittleEndian.h"
#include "finder/readers/TStructuredStorage.h"
#include "image/BmpFile.h"
#include "text/Messages.h"

#include <zlib.h>

#include <algorithm>

namespace hoop {

namespace {

Status corrupt(const std::string& why)
{
    return Status::error(Status::Code::BadData, msg("damaged preview picture: %1", {why}));
}

} // namespace

Status inflateEmbIcon(std::span<const std::uint8_t> stream, std::vector<std::uint8_t>& bitmap)
{
    bitmap.clear();
    if (stream.size() < 4) {
        return corrupt(msg("the stream is too short"));
    }
    const std::uint32_t declared = readU32(stream, 0);
    if (declared == 0) {
        return corrupt(msg("its declared size is 0"));
    }
    if (declared > kMaxEmbIconSize) {
        return Status::error(Status::Code::TooLarge,
            msg("preview picture declares %1 bytes; the limit is %2",
                {std::to_string(declared), std::to_string(kMaxEmbIconSize)}));
    }
    const std::span<const std::uint8_t> packed = stream.subspan(4);

    z_stream z{};
    if (inflateInit(&z) != Z_OK) {
        return Status::error(Status::Code::Unreadable, msg("cannot start zlib"));
    }
    // The output grows with what actually inflates, so a small stream that claims a large size
    // never costs that size; one byte of room past the declared size shows a stream that is
    // longer than declared.
    const std::size_t limit = std::size_t{declared} + 1;
    std::vector<std::uint8_t> out;
    std::size_t produced = 0;
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    int rc = Z_OK;
    for (;;) {
        // The buffer grows only when it is full: 64 KiB first, then doubling, with the last step
        // cut to the limit. Being full at the limit means declared + 1 bytes came out, so the
        // stream is too long and the loop stops.
        if (produced == out.size()) {
            if (out.size() == limit) {
                break;
            }
            out.resize(std::min(std::max<std::size_t>(out.size() * 2, 64 * 1024), limit));
        }
        z.next_out = out.data() + produced;
        z.avail_out = static_cast<uInt>(out.size() - produced);
        rc = inflate(&z, Z_NO_FLUSH);
        // Counts the bytes written so far; next_out is set again from it in each round because
        // resize may move the buffer.
        produced = out.size() - z.avail_out;
        if (rc == Z_STREAM_END || (rc != Z_OK && rc != Z_BUF_ERROR)) {
            break;
        }
        // When the input runs out, inflate may first return Z_OK with room to spare; the next call
        // then makes no progress and gives Z_BUF_ERROR, which ends the loop here.
        if (rc == Z_BUF_ERROR && z.avail_out != 0) {
            break; // no input left
        }
    }
    const std::string zlibMessage
        = z.msg != nullptr ? z.msg : msg("the compressed data is not valid");
    inflateEnd(&z);
    // Both conditions are needed: Z_STREAM_END shows that the checksum matched, the count that the
    // declared size was true. The resize cuts off the unused tail, at least the one spare byte.
    if (rc == Z_STREAM_END && produced == declared) {
        out.resize(produced);
        bitmap = std::move(out);
        return Status::ok();
    }
    // Tested before the end-of-stream case, since a stream of exactly declared + 1 bytes can also
    // finish with Z_STREAM_END.
    if (produced > declared) {
        return corrupt(msg("it is longer than its declared %1 bytes", {std::to_string(declared)}));
    }
    if (rc == Z_STREAM_END) {
        return corrupt(msg("it ends after %1 of its declared %2 bytes",
            {std::to_string(produced), std::to_string(declared)}));
    }
    if (rc == Z_OK || rc == Z_BUF_ERROR) {
        return corrupt(msg("the compressed data ends early"));
    }
    return corrupt(zlibMessage);
}

Status ReadEmbIconData(const std::string& filename, std::vector<std::uint8_t>& bitmap)
{
    bitmap.clear();
    std::vector<std::uint8_t> stream;
    // The extra 4096 bytes leave room for the 4-byte size field and some packing overhead on a
    // bitmap of the largest size.
    if (Status s
        = TStructuredStorage::ReadStream(filename, kEmbIconStream, stream, kMaxEmbIconSize + 4096u);
        !s) {
        return s;
    }
    return inflateEmbIcon(stream, bitmap);
}

Status decodeEmbIconBitmap(std::span<const std::uint8_t> bmp, RgbImage& picture)
{
    Status s = decodeBmp(bmp, picture, {kMaxEmbIconSide, kMaxEmbIconPixels});
    if (!s) {
        s.message = msg("preview picture: %1", {s.message});
    }
    return s;
}

Status ReadEmbIconPicture(const std::string& filename, RgbImage& picture)
{
    std::vector<std::uint8_t> bmp;
    if (Status s = ReadEmbIconData(filename, bmp); !s) {
        return s;
    }
    return decodeEmbIconBitmap(bmp, picture);
}

} // namespace hoop
