/*
 * Collects up to five texts from an EMB file's summary stream. ReadEmbSummaryInfo loads the
 * stream, and parseEmbSummaryInfo scans it for text type codes and converts what it finds to
 * UTF-8. Texts are assigned by the order in which they turn up, not by property identifiers.
 */
#include "finder/readers/EmbSummaryInfo.h"

#include "finder/readers/LittleEndian.h"
#include "finder/readers/TStructuredStorage.h"

#include <vector>

namespace hoop {

namespace {

constexpr std::size_t kScanStart = 192;
constexpr std::uint32_t kAnsiTextType = 30; // VT_LPSTR

} // namespace

tbeizhuinfo parseEmbSummaryInfo(std::span<const std::uint8_t> stream, const CodePage& codepage)
{
    tbeizhuinfo info;
    // The order of these pointers decides which field receives the first, second and later texts.
    std::string* fields[] = {&info.biaoti, &info.xiangmu, &info.zuozhe, &info.key, &info.beizhu};
    std::size_t found = 0;
    if (stream.size() <= kScanStart) {
        return info;
    }
    // Rounds down, so one to three bytes left over at the end are not scanned as a word.
    const std::size_t words = (stream.size() - kScanStart) / 4;
    for (std::size_t k = 0; k < words && found < std::size(fields); ++k) {
        const std::size_t at = kScanStart + 4 * k;
        if (readU32(stream, at) != kAnsiTextType) {
            continue;
        }
        const std::size_t lengthAt = at + 4;
        const std::size_t textAt = at + 8;
        if (lengthAt + 4 > stream.size()) {
            break;
        }
        const std::uint32_t length = readU32(stream, lengthAt);
        // The length counts the terminating zero; a length of 0 is read as an empty text.
        const std::size_t bytes = length == 0 ? 0 : length - 1;
        // Compares with the bytes that remain instead of adding to textAt, so a huge length cannot
        // wrap the sum. With textAt 200 in a stream of 210 bytes, a length of 11 means 10 text
        // bytes and just fits; 12 ends the scan.
        if (textAt > stream.size() || stream.size() - textAt < bytes) {
            break;
        }
        std::string_view text(reinterpret_cast<const char*>(stream.data() + textAt), bytes);
        // Without a zero byte find gives npos, and substr then keeps the whole text.
        text = text.substr(0, text.find('\0'));
        *fields[found++] = codepage.toUtf8(text);
    }
    return info;
}

Status ReadEmbSummaryInfo(const std::string& filename, tbeizhuinfo& out, const CodePage& codepage)
{
    out = {};
    std::vector<std::uint8_t> stream;
    if (Status s = TStructuredStorage::ReadStream(filename, kEmbSummaryStream, stream); !s) {
        return s;
    }
    out = parseEmbSummaryInfo(stream, codepage);
    return Status::ok();
}

} // namespace hoop
