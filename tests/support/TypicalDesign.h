// A generated design shaped like real ones, for benchmarks: runs of short stitches wandering
// within 600 mm sideways, a jump every 300 records and a colour change every 5,000.
#pragma once

#include "support/DstBuilder.h"

#include <random>
#include <string>

namespace hoop::test {

// Writes a DST file of `records` records (the three end records included) to `path`.
inline void writeTypicalDesign(const std::string& path, int records, unsigned seed = 42)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> step(-40, 40);
    DstBuilder d;
    int x = 0;
    for (int i = 0; i < records - 3; ++i) {
        if (i % 5000 == 4999) {
            d.colorChange();
        } else if (i % 300 == 299) {
            d.jump(step(rng), step(rng));
        } else {
            int dx = step(rng);
            if (x + dx > 3000 || x + dx < -3000) {
                dx = -dx;
            }
            x += dx;
            d.stitch(dx, step(rng) / 4);
        }
    }
    d.end().tail();
    d.write(path);
}

} // namespace hoop::test
