// Every stitch format's reader on arbitrary bytes. The input's first byte picks the reader (its
// row in the table of formats, modulo the number of rows) and the rest is the file: one reader
// per input keeps every run fast however many formats there are. The design model is loaded
// from what that reader gives and its invariants checked; the same bytes then go through the
// loading a file without a telling name gets (the format told by its content).
//
// The seeds in fuzz/seeds/fuzz_formats are real-file-shaped designs, each behind the row number
// of its format at the time it was added; a row inserted later makes some seeds feed another
// reader, which is still a valid input.
#include "formats/DesignLoad.h"
#include "formats/StitchFormat.h"
#include "model/Tembs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const std::span<const hoop::StitchFormat> formats = hoop::stitchFormats();
    const hoop::StitchFormat& format = formats[data[0] % formats.size()];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);

    hoop::StitchPattern pattern;
    if (format.read(bytes, pattern)) {
        hoop::Tembs model;
        if (!model.loadfrompattern(pattern, "fuzz")) {
            __builtin_trap();
        }
        for (const hoop::TGraphObject* block : model.Graphlist()) {
            if (block->PointList().size() < 2 || block->Colorindex() >= model.colorcount()) {
                __builtin_trap();
            }
        }
    }
    hoop::Tembs model;
    (void)hoop::loadDesign(bytes, "fuzz", "fuzz", model);
    return 0;
}
