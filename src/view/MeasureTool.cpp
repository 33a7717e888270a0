#include "view/MeasureTool.h"

#include <cmath>
#include <cstdio>

namespace hoop {

namespace {

constexpr double kModelUnitsPerMillimetre = 3.5278;

} // namespace

bool MeasureTool::press(Point p)
{
    if (!fcl) {
        return false;
    }
    fpos1 = p;
    fpos2 = p;
    fhua = true;
    ftingzhi = true;
    return true;
}

bool MeasureTool::move(Point p, float scale)
{
    if (!fcl || !fhua) {
        return false;
    }
    fpos2 = p;
    const double dx = p.x - fpos1.x;
    const double dy = p.y - fpos1.y;
    Fclzhi = distanceText(std::sqrt(dx * dx + dy * dy), scale);
    return true;
}

bool MeasureTool::release()
{
    if (!fcl) {
        return false;
    }
    Fclzhi.clear();
    fcl = false;
    fhua = false;
    fpos2 = {-1, -1};
    return true;
}

bool MeasureTool::takePanBlock()
{
    const bool blocked = ftingzhi;
    ftingzhi = false;
    return blocked;
}

std::string MeasureTool::distanceText(double pixels, float scale)
{
    const double mm = scale > 0 ? pixels / scale / kModelUnitsPerMillimetre : 0;
    char text[64];
    std::snprintf(text, sizeof text, "%0.1fmm", mm);
    return text;
}

} // namespace hoop
