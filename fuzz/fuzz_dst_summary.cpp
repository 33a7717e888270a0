// The finder's DST summary and preview walk on arbitrary bytes. The first byte, when there is
// one, says how many saved colours the walk gets (taken from the bytes after the header).
#include "finder/readers/DstPreviewWalk.h"
#include "finder/readers/SavedColors.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class Bounds : public hoop::DstPenSink
{
public:
    void line(int x0, int y0, int x1, int y1, std::uint32_t) override
    {
        // Every line lies in the picture, up to its far edge (which maps to the width).
        for (int v : {x0, x1, y0, y1}) {
            if (v < 0 || v > 196) {
                __builtin_trap();
            }
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    hoop::TDstSummary summary;
    (void)hoop::readDstSummary(bytes, summary);

    std::vector<std::uint32_t> colors;
    (void)hoop::readSavedColors(bytes, colors);
    if (size > 0) {
        colors.resize(data[0] % 8, 0x00123456);
    }
    Bounds sink;
    hoop::TDstSummary walked;
    (void)hoop::walkDstPreview(bytes, 196, 196, colors, sink, walked);
    if (walked.stitches != summary.stitches || walked.colors != summary.colors
        || walked.sequins != summary.sequins) {
        __builtin_trap();
    }
    return 0;
}
