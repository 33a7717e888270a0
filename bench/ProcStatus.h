// The memory figures of this process as Linux reports them in /proc/self/status, for the
// benchmarks that measure peak memory.
#pragma once

#include <cstring>
#include <fstream>
#include <string>

namespace hoop::bench {

// A line of /proc/self/status in kilobytes ("VmHWM", "VmRSS"); -1 when it is not there.
inline long statusKilobytes(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t n = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, n, key) == 0 && line.size() > n && line[n] == ':') {
            return std::stol(line.substr(n + 1));
        }
    }
    return -1;
}

// Makes the peak resident memory (VmHWM) start again from the current resident memory.
inline void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace hoop::bench
