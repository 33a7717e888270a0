/*
 * Turns DST records into coloured lines in pixels. The bytes are gone through twice:
 * readDstSummary() yields the summary and the extent, from which the geometry follows, and the
 * second walk moves the pen. For each record the colour and pen state are updated before the line
 * is drawn, so a record's own control byte already governs the move to its point.
 */
#include "finder/readers/DstPreviewWalk.h"

#include "model/ThreadPalette.h"

#include <cmath>

namespace hoop {

DstPreviewGeometry dstPreviewGeometry(const DstExtent& extent, int width, int height)
{
    DstPreviewGeometry g;
    g.left = extent.left;
    g.top = extent.top;
    const double w = static_cast<double>(extent.width());
    const double h = static_cast<double>(extent.height());
    // One zero side is accepted: a design 0 wide and 50 high is scaled by its height.
    if ((w <= 0 && h <= 0) || width <= 0 || height <= 0) {
        return g;
    }
    // "W / w exceeds H / h", written without dividing so that a zero side needs no special case.
    if (static_cast<double>(width) * h > static_cast<double>(height) * w) {
        // A 100 x 100 design in a 200 x 100 picture gets scale 1 and offsetX (200 - 100) / 2 = 50.
        g.scale = static_cast<float>(height) / static_cast<float>(h);
        g.offsetX
            = std::nearbyint((static_cast<float>(width) - static_cast<float>(w) * g.scale) / 2);
    } else {
        g.scale = static_cast<float>(width) / static_cast<float>(w);
        g.offsetY
            = std::nearbyint((static_cast<float>(height) - static_cast<float>(h) * g.scale) / 2);
    }
    g.drawable = true;
    return g;
}

Status walkDstPreview(std::span<const std::uint8_t> bytes, int width, int height,
    std::span<const std::uint32_t> savedColors, DstPenSink& sink, TDstSummary& summary)
{
    DstExtent extent;
    if (Status s = readDstSummary(bytes, summary, &extent); !s) {
        return s;
    }
    const DstPreviewGeometry g = dstPreviewGeometry(extent, width, height);
    // The summary is already filled, so a design without extent still counts as read.
    if (!g.drawable) {
        return Status::ok();
    }
    auto colorOf = [&](int k) {
        return k < static_cast<int>(savedColors.size()) ? savedColors[static_cast<std::size_t>(k)]
                                                        : defaultThreadColor(k);
    };
    int colorIndex = 0;
    std::uint32_t color = colorOf(0);
    bool solid = true;
    bool first = true;
    int penX = 0;
    int penY = 0;
    walkDstRecords(bytes, [&](const DstRecord& r) {
        const int px = g.pixelX(r.x);
        const int py = g.pixelY(r.y);
        // The pen starts at the first record's point; otherwise a line would run there from pixel
        // (0, 0).
        if (first) {
            penX = px;
            penY = py;
            first = false;
        }
        if (r.control == kDstColorChange) {
            // At most one colour change per record: the index cannot overflow.
            ++colorIndex;
            color = colorOf(colorIndex);
        }
        if (r.control == 3) {
            solid = true;
        } else if (r.control > 128) {
            // A colour change, 0xC3 or 195, ends up here too, so its colour first shows once a
            // later record with control 3 makes the pen solid.
            solid = false;
        }
        if (solid && (px != penX || py != penY)) {
            sink.line(penX, penY, px, py, color);
        }
        penX = px;
        penY = py;
    });
    return Status::ok();
}

} // namespace hoop
