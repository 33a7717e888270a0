// Small design files for search tests: DST files with a chosen stitch count or sequins, and EMB
// files with chosen design information and texts.
#pragma once

#include "support/DstBuilder.h"
#include "support/EmbBuilder.h"

#include <string>

namespace hoop::test {

// A DST file the finder reads as `stitches` stitches ((size - 519) div 3 + 1), each record a
// stitch that moves 1 unit to the right.
inline void writeDstWithStitches(const std::string& path, int stitches)
{
    DstBuilder b;
    for (int i = 0; i < stitches + 1; ++i) {
        b.stitch(1, 0);
    }
    b.raw({0});
    b.write(path);
}

// A DST file with `sequins` sequins (a sequin-mode switch followed by that many jumps).
inline void writeDstWithSequins(const std::string& path, int sequins)
{
    DstBuilder b;
    b.stitch(5, 5).sequinSwitch();
    for (int i = 0; i < sequins; ++i) {
        b.jump(2, 0);
    }
    b.sequinSwitch().stitch(5, 5).tail();
    b.write(path);
}

inline void writeEmb(const std::string& path, int colors, int stitches, int widthTenths,
    int heightTenths, const std::vector<std::string>& texts = {})
{
    writeFile(path, makeEmbFile(colors, stitches, widthTenths, heightTenths, texts, {}));
}

} // namespace hoop::test
