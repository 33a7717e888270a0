// The compound-file wrapper on arbitrary bytes: open the storage, copy the three streams an
// EMB file has, and read them as the finder does.
#include "finder/readers/EmbDesignInfo.h"
#include "finder/readers/EmbIcon.h"
#include "finder/readers/EmbSummaryInfo.h"
#include "finder/readers/TStructuredStorage.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Allocation stacks are unwound fully so that a leak inside libgsf (which has no frame pointers)
// shows libgsf's frames and can be told apart from one of ours (fuzz/lsan.supp).
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" HOOP_FUZZ_LSAN_SUPPRESSIONS;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const hoop::CodePage gbk("GBK");
    hoop::TStructuredStorage storage;
    if (!storage.OpenStorageData({data, size})) {
        return 0;
    }
    std::vector<std::uint8_t> stream;
    if (storage.OpenStream(hoop::kEmbDesignInfoStream, stream)) {
        (void)hoop::parseEmbDesignInfo(stream);
    }
    if (storage.OpenStream(hoop::kEmbSummaryStream, stream)) {
        (void)hoop::parseEmbSummaryInfo(stream, gbk);
    }
    if (storage.OpenStream(hoop::kEmbIconStream, stream, hoop::kMaxEmbIconSize)) {
        std::vector<std::uint8_t> bmp;
        (void)hoop::inflateEmbIcon(stream, bmp);
    }
    return 0;
}
