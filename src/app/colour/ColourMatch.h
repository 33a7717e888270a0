// Matching a target colour against a thread chart, closest first. The score of a thread is the
// mean channel distance (integer division) plus a bonus by the spread of the channel distances
// (largest minus smallest): 0-9 adds 4, 10 adds 1, 11-14 adds 2, 15-19 adds 3, 20-24 adds 4 and
// 25 or more adds 5. So an exact match scores 4, as does a thread 10 away in one channel. The
// chart is ordered by the text "score (three digits),code,colour (decimal)", compared as text.
#pragma once

#include "app/colour/ThreadChart.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace hoop {

// The score of `color` against `target` (both red in the low byte); lower is closer.
int matchScore(std::uint32_t target, std::uint32_t color);

// The text an entry is sorted by: "%.3d,code,colour" ("004,1801,255").
std::string matchKey(int score, const ThreadEntry& entry);

// Text comparison for the order: negative, zero or positive as a sorts before, with or after b.
using TextCompare = std::function<int(const std::string& a, const std::string& b)>;

// Case-insensitive comparison of bytes (ASCII letters folded), the order without a locale.
int compareIgnoringAsciiCase(const std::string& a, const std::string& b);

// The positions of every chart entry, closest to `target` first, ordered by matchKey under
// `compare` (the window passes the user's locale-aware case-insensitive comparison).
std::vector<std::size_t> matchChart(std::span<const ThreadEntry> chart, std::uint32_t target,
    const TextCompare& compare = compareIgnoringAsciiCase);

} // namespace hoop
