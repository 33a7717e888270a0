// Calendar dates of a file's creation and last change, as the finder compares them: the UTC
// date of the time the file system stores, not converted to local time.
//
// Creation time is the file system's birth time (statx STATX_BTIME) where it keeps one (ext4,
// btrfs, xfs, tmpfs on recent kernels); elsewhere the time of the last status change (ctime)
// stands in for it, which is the closest time POSIX keeps.
#pragma once

#include <cstdint>
#include <string>

namespace hoop {

// Days since 1970-01-01 (UTC); day 0 is 1 January 1970.
using UtcDay = std::int64_t;

// The UTC calendar day of a time in seconds since 1970-01-01 00:00 UTC (earlier times give
// negative days, rounding towards the past).
UtcDay utcDay(std::int64_t secondsSinceEpoch);

// The UTC day of a calendar date (proleptic Gregorian).
UtcDay utcDayOf(int year, int month, int day);

struct FileDates
{
    UtcDay created = 0;
    UtcDay modified = 0;
    bool createdIsBirthTime = false; // false: the status-change time stood in for it
};

// The dates of the file at `path` (symbolic links followed); false when it cannot be read.
bool readFileDates(const std::string& path, FileDates& out);

} // namespace hoop
