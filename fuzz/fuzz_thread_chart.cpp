// Thread chart reader on arbitrary bytes: the first byte chooses the code page, as files come in
// any of them. A failure must leave the chart loaded before untouched.
#include "app/colour/ThreadChart.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* const kCodePages[] = {"GBK", "CP1252", "UTF-8", "BIG5", "SHIFT_JIS"};
    if (size == 0) {
        return 0;
    }
    const std::string codepage = kCodePages[data[0] % 5];
    const std::vector<hoop::ThreadEntry> before = {{1, "kept", "name"}};
    std::vector<hoop::ThreadEntry> chart = before;
    const hoop::Status s = hoop::parseThreadChart({data + 1, size - 1}, codepage, chart);
    if (!s && chart != before) {
        __builtin_trap();
    }
    return 0;
}
