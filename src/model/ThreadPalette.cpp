/*
 * Turns a colour index of any size into one of twenty fixed colours by arithmetic alone.
 */
#include "model/ThreadPalette.h"

#include <array>

namespace hoop {

namespace {

constexpr std::array<std::uint32_t, 20> kBaseColors = {
    0x0000FF00,
    0x00FF0000,
    0x000000FF,
    0x0000FFFF,
    0x00FFFF00,
    0x00FF00FF,
    0x0066CC33,
    0x00337DB4,
    0x00336600,
    0x006633CC,
    0x003399FF,
    0x00CC0099,
    0x00993300,
    0x00FF8000,
    0x00408080,
    0x00CC7EFF,
    0x00FF7E7E,
    0x0033CCCC,
    0x003366CC,
    0x00CCFF66,
};

} // namespace

std::uint32_t defaultThreadColor(int index)
{
    if (index < 0) {
        index = 0;
    }
    // Both remainders are needed, in this order: index 60 gives 8, while % 20 alone would give 0.
    return kBaseColors[static_cast<std::size_t>((index % 52) % 20)];
}

} // namespace hoop
