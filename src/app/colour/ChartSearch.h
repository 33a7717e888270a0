// Searching a thread chart by code, as typed into the colour panel's search box: the text is
// trimmed and put in upper case (ASCII letters). Text that begins with a digit matches codes
// whose digits from their first digit on begin with it ("18" finds 1801 and S1802, not 2180);
// other text matches codes that begin with exactly it (codes are not put in upper case, so
// "s1" finds S1xx but not s1xx).
#pragma once

#include "app/colour/ThreadChart.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hoop {

// The typed text as the search compares it: trimmed of spaces, ASCII letters in upper case.
std::string searchKey(std::string_view typed);

// Whether `code` matches `key` (a searchKey; an empty key matches every code).
bool codeMatches(std::string_view code, std::string_view key);

// The positions in `chart` of the entries matching the typed text, in chart order.
std::vector<std::size_t> searchChart(std::span<const ThreadEntry> chart, std::string_view typed);

} // namespace hoop
