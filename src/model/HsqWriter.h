// Writing a colour-sequence (.hsq) file (layout in HsqFile.h): one record per colour index with
// the chart name, the colour number, the thread colour and the thread name. Texts arrive in
// UTF-8 and are stored in the configured code page, each cut to its field on a character
// boundary, so a double-byte character is never split. The file is written through SaveFile:
// a failure leaves the file that was there before.
#pragma once

#include "model/CodePage.h"
#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hoop {

// The thread of one colour index: colour (red in the low byte) and name (UTF-8).
struct HsqThread
{
    std::uint32_t color = 0;
    std::string name;
};

// The chart name stored when none was chosen.
inline constexpr std::string_view kDefaultChartName = "Default";

// The record count field is 16 bits wide.
inline constexpr std::size_t kMaxHsqRecords = 65535;

// `utf8` in the code page, cut to at most `limit` bytes without splitting a character.
std::string encodeCut(std::string_view utf8, std::size_t limit, const CodePage& codepage);

// The bytes of a colour-sequence file for `threads` (record i for colour index i). A blank
// `chartname` stores kDefaultChartName. More than kMaxHsqRecords threads is TooLarge and
// leaves `out` empty.
Status buildHsq(std::span<const HsqThread> threads, std::string_view chartname,
    const CodePage& codepage, std::string& out);

// buildHsq written to `path` through SaveFile.
Status writeHsqFile(const std::string& path, std::span<const HsqThread> threads,
    std::string_view chartname, const std::string& codepage = kDefaultCodePage);

} // namespace hoop
