#include "model/HsqWriter.h"

#include "model/HsqFile.h"
#include "model/SaveFile.h"
#include "text/Messages.h"

#include <algorithm>
#include <vector>

namespace hoop {

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead)
{
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

// Byte offsets where the first `count` characters of `utf8` end (ends[k] = end of character k).
std::vector<std::size_t> characterEnds(std::string_view utf8, std::size_t count)
{
    std::vector<std::size_t> ends;
    std::size_t at = 0;
    while (at < utf8.size() && ends.size() < count) {
        at = std::min(utf8.size(), at + sequenceLength(static_cast<unsigned char>(utf8[at])));
        ends.push_back(at);
    }
    return ends;
}

bool isBlank(std::string_view text)
{
    return std::all_of(
        text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void putShortString(std::string& record, std::size_t at, const std::string& bytes)
{
    record[at] = static_cast<char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), record.begin() + static_cast<std::ptrdiff_t>(at) + 1);
}

} // namespace

std::string encodeCut(std::string_view utf8, std::size_t limit, const CodePage& codepage)
{
    // Every character takes at least one byte in any code page (a missing one becomes '?'),
    // so no more than `limit` characters can fit; drop characters from the end until the
    // encoded text fits.
    const std::vector<std::size_t> ends = characterEnds(utf8, limit);
    for (std::size_t n = ends.size(); n > 0; --n) {
        std::string encoded = codepage.fromUtf8(utf8.substr(0, ends[n - 1]));
        if (encoded.size() <= limit) {
            return encoded;
        }
    }
    return {};
}

Status buildHsq(std::span<const HsqThread> threads, std::string_view chartname,
    const CodePage& codepage, std::string& out)
{
    out.clear();
    if (threads.size() > kMaxHsqRecords) {
        return Status::error(Status::Code::TooLarge,
            msg("a colour-sequence file holds at most 65535 colours; this design has %1",
                {std::to_string(threads.size())}));
    }
    const std::string chart = encodeCut(
        isBlank(chartname) ? kDefaultChartName : chartname, HsqFile::kChartNameField, codepage);
    std::string bytes(HsqFile::kHeaderSize + HsqFile::kRecordSize * threads.size(), '\0');
    bytes[0] = 'H';
    bytes[1] = 'S';
    bytes[2] = 'Q';
    bytes[5] = static_cast<char>(threads.size() & 0xFF);
    bytes[6] = static_cast<char>(threads.size() >> 8);
    std::string record(HsqFile::kRecordSize, '\0');
    for (std::size_t i = 0; i < threads.size(); ++i) {
        std::fill(record.begin(), record.end(), '\0');
        putShortString(record, 0, chart);
        putShortString(record, 21, std::to_string(i + 1));
        const std::uint32_t c = threads[i].color;
        for (int k = 0; k < 4; ++k) {
            record[44 + static_cast<std::size_t>(k)] = static_cast<char>((c >> (8 * k)) & 0xFF);
        }
        putShortString(record, 48, encodeCut(threads[i].name, HsqFile::kThreadNameField, codepage));
        std::copy(record.begin(), record.end(),
            bytes.begin()
                + static_cast<std::ptrdiff_t>(HsqFile::kHeaderSize + HsqFile::kRecordSize * i));
    }
    out = std::move(bytes);
    return Status::ok();
}

Status writeHsqFile(const std::string& path, std::span<const HsqThread> threads,
    std::string_view chartname, const std::string& codepage)
{
    std::string bytes;
    if (Status s = buildHsq(threads, chartname, CodePage(codepage), bytes); !s) {
        return s;
    }
    return saveFile(path, bytes);
}

} // namespace hoop
