// DST reader on arbitrary bytes: loading, then every operation that walks the points.
#include "model/Tembs.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    hoop::Tembs model;
    if (!model.loadfromdata({data, size}, "fuzz")) {
        return 0;
    }
    model.chuangkou(100, 100);
    model.Setscale(1.2f);
    model.yibiyi();
    for (const hoop::TGraphObject* block : model.Graphlist()) {
        if (block->PointList().size() < 2 || block->Colorindex() >= model.colorcount()) {
            __builtin_trap();
        }
    }
    return 0;
}
