// The summary of the loaded design that the view control copies at each load, for the main
// window's labels: counts, size and sequins.
#pragma once

#include <cstdint>

namespace hoop {

struct Tdesignsummary
{
    std::int32_t Fstitchcount = 0; // DST records decoded
    std::int32_t Fcolorcount = 0; // colour sections
    double Fwidth = 0; // millimetres, one decimal
    double Fheight = 0;
    std::int32_t lpcount = 0; // sequins dropped
};

} // namespace hoop
