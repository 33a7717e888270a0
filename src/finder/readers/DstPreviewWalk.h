// The finder's line preview of a DST file as plain data: where the design lands in a W x H
// picture and which lines the pen draws in which thread colour. Drawing them is left to a
// DstPenSink (finder/preview/DrawDstPreview draws into a QImage; tests collect them).
//
// Pen rules: a record whose control byte is exactly 3 makes the pen solid, one above 128 makes
// it invisible (jumps, colour changes, the end record), any other byte leaves it as it was;
// each record then moves the pen to its point, drawing when the pen is solid. A colour change
// (0xC3) advances the colour index: saved colour k when the .hsq file has one, else entry k of
// the default thread palette.
#pragma once

#include "finder/readers/DstSummary.h"
#include "model/Status.h"

#include <cstdint>
#include <span>

namespace hoop {

// How the extent of a design is scaled and centred into a W x H picture: the limiting side
// fills the picture, the other is centred (offset rounded half to even). Single precision.
struct DstPreviewGeometry
{
    float scale = 0;
    float offsetX = 0;
    float offsetY = 0;
    std::int64_t left = 0;
    std::int64_t top = 0;
    // False when the design has neither width nor height: nothing is drawn.
    bool drawable = false;

    // Pixel of a position in DST units (x right, y downwards), truncated towards zero.
    int pixelX(std::int64_t x) const
    {
        return static_cast<int>(static_cast<float>(x - left) * scale + offsetX);
    }
    int pixelY(std::int64_t y) const
    {
        return static_cast<int>(static_cast<float>(y - top) * scale + offsetY);
    }
};

DstPreviewGeometry dstPreviewGeometry(const DstExtent& extent, int width, int height);

// Receives the visible lines of the preview in drawing order.
class DstPenSink
{
public:
    virtual ~DstPenSink() = default;
    // A line from (x0, y0) to (x1, y1), pixel coordinates, in `color` (red in the low byte).
    // Lines of zero length are never passed.
    virtual void line(int x0, int y0, int x1, int y1, std::uint32_t color) = 0;
};

// Walks the records of a DST file held in memory into `sink`, scaled into width x height,
// colouring colour index k with savedColors[k] while k is below their count and with the
// default thread palette after. Fills `summary` as readDstSummary does; a file too short to
// hold a record (or too large) draws nothing and returns that reader's Status.
Status walkDstPreview(std::span<const std::uint8_t> bytes, int width, int height,
    std::span<const std::uint32_t> savedColors, DstPenSink& sink, TDstSummary& summary);

} // namespace hoop
