// One colour block of a design: the points sewn in one thread colour between two jumps or
// colour changes. Blocks are made by the DST reader and owned by their Tembs.
#pragma once

#include "model/TPoint3F.h"

#include <cstdint>
#include <string>
#include <utility>

namespace hoop {

class TGraphObject
{
public:
    TGraphObject(TPointList points, std::uint32_t color, int colorindex, bool issequin)
        : FPointList(std::move(points))
        , FColor(color)
        , FColorindex(colorindex)
        , Fissequin(issequin)
    { }

    // The block's points in stitching order; the last one is the record that closed the block.
    const TPointList& PointList() const { return FPointList; }
    void setPointList(TPointList points) { FPointList = std::move(points); }

    // Thread colour (red in the low byte).
    std::uint32_t Color() const { return FColor; }
    void setColor(std::uint32_t color) { FColor = color; }

    // Name of the thread colour; empty unless a colour-sequence file gave one. UTF-8.
    const std::string& colorname() const { return FColorname; }
    void setcolorname(std::string name) { FColorname = std::move(name); }

    // 0-based colour section: the number of colour changes before the block.
    int Colorindex() const { return FColorindex; }
    void setColorindex(int index) { FColorindex = index; }

    // The block was sewn in sequin mode.
    bool issequin() const { return Fissequin; }
    void setissequin(bool sequin) { Fissequin = sequin; }

private:
    TPointList FPointList;
    std::uint32_t FColor;
    std::string FColorname;
    int FColorindex;
    bool Fissequin;
};

} // namespace hoop
