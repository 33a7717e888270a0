// The statistics report on arbitrary file and folder names (bytes as the file system gives
// them: UTF-8 or not, control characters and all) in a double-byte and a multi-byte code page.
// The report keeps its lines: every line ends with CRLF and there is one row per design.
#include "app/pricing/TotalReport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    hoop::ReportRequest request;
    request.folder = std::string(bytes.substr(0, size / 4)) + "/";
    std::size_t at = size / 4;
    std::int64_t stitches = 0;
    while (at < size) {
        const std::size_t length = std::min<std::size_t>(size - at, data[at] % 48 + 1);
        request.designs.push_back(
            {std::string(bytes.substr(at, length)), data[at] % 5 != 0, stitches, 1.5, 2.25});
        stitches += data[at] * 97;
        at += length;
    }
    request.options.start = 100;
    request.options.ranges[0] = {100, 5000, 0.8};
    for (const char* page : {"GBK", "UTF-8"}) {
        const hoop::CodePage codePage(page);
        const hoop::TotalReport report = hoop::makeTotalReport(request, codePage);
        if (report.missing || report.bytes.size() < 2
            || report.bytes.compare(report.bytes.size() - 2, 2, "\r\n") != 0) {
            __builtin_trap();
        }
        // Title, empty line, header, rule, one row per design, rule, summary: no name may
        // add or break a line, whatever bytes it holds.
        std::size_t lines = 0;
        for (std::size_t i = 0; i < report.bytes.size(); ++i) {
            const char c = report.bytes[i];
            if ((c == '\r') != (i + 1 < report.bytes.size() && report.bytes[i + 1] == '\n')
                && c == '\r') {
                __builtin_trap();
            }
            if (c == '\n') {
                if (i == 0 || report.bytes[i - 1] != '\r') {
                    __builtin_trap();
                }
                ++lines;
            }
        }
        if (lines != request.designs.size() + 6) {
            __builtin_trap();
        }
    }
    return 0;
}
