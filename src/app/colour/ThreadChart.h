// Thread charts (.tch files): one thread per line, fields separated by commas (a field may be
// enclosed in double quotes, a doubled quote standing for one). Field 0 is the thread code,
// field 1 the thread's name (a hint only), fields 4, 5 and 6 red, green and blue as decimal
// integers of which the low 8 bits count; a line of fewer than seven fields is black. Text is
// UTF-8 or UTF-16 after a byte-order mark, otherwise in the configured code page.
// parseThreadChart is the whole reader; loadThreadChart only fetches the bytes.
#pragma once

#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hoop {

struct ThreadEntry
{
    std::uint32_t color = 0; // red in the low byte
    std::string code; // UTF-8
    std::string name; // UTF-8; empty when the line has none

    bool operator==(const ThreadEntry&) const = default;
};

// Chart files larger than this are refused unread (real charts are a few hundred kilobytes).
inline constexpr std::uint64_t kMaxChartFileSize = 16 * 1024 * 1024;

// The fields of one line (no line break in it).
std::vector<std::string> splitChartLine(std::string_view line);

// Reads a whole chart. Blank lines are skipped. A colour field that is not a decimal integer
// (32-bit) fails with BadData naming the line ("line 12: ..."), and `out` keeps what it held.
Status parseThreadChart(std::span<const std::uint8_t> bytes, const std::string& codepage,
    std::vector<ThreadEntry>& out);

// parseThreadChart on the regular file at `path`; on failure `out` keeps what it held.
Status loadThreadChart(
    const std::string& path, const std::string& codepage, std::vector<ThreadEntry>& out);

} // namespace hoop
