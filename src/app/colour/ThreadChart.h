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
// Longest line and longest field (in UTF-8 bytes) a chart may have; real lines are a few
// dozen bytes. Longer ones are refused: a table cell of megabytes stalls the window.
inline constexpr std::size_t kMaxChartLine = 4096;
inline constexpr std::size_t kMaxChartField = 256;

// The fields of one line (no line break in it).
std::vector<std::string> splitChartLine(std::string_view line);

// Reads a whole chart. Blank lines are skipped. Fails with BadData naming the first line at
// fault ("line 12: ..."), `out` keeping what it held, on a NUL byte or bytes that are not text
// in the chart's encoding (binary data), a line or field longer than the limits above, and a
// colour field that is not a decimal integer (32-bit).
Status parseThreadChart(std::span<const std::uint8_t> bytes, const std::string& codepage,
    std::vector<ThreadEntry>& out);

// parseThreadChart on the regular file at `path`; on failure `out` keeps what it held.
Status loadThreadChart(
    const std::string& path, const std::string& codepage, std::vector<ThreadEntry>& out);

} // namespace hoop
