// The state of the view's measuring tool ("cl": measure): armed for one press-drag-release,
// it follows the drag from the press point and gives the distance as text in millimetres.
// Plain state and arithmetic; the view control draws the figure and feeds it mouse events.
#pragma once

#include <string>

namespace hoop {

class MeasureTool
{
public:
    struct Point
    {
        int x = 0;
        int y = 0;
    };

    // Arms the tool for the next press, or disarms it.
    void setArmed(bool armed) { fcl = armed; }
    bool armed() const { return fcl; }
    // Between the press and the release of an armed measurement ("hua": drawing).
    bool drawing() const { return fhua; }

    // A press while armed starts a measurement at `p` and blocks the next pan request.
    // Returns whether it did.
    bool press(Point p);
    // A move while armed and drawing ends the measurement at `p`; `scale` is the model's scale
    // (pixels per model unit). Returns whether it did.
    bool move(Point p, float scale);
    // A release while armed ends the measurement and disarms the tool. Returns whether it did.
    bool release();

    // Whether the next pan request is to be ignored ("tingzhi": stop); asking clears it.
    bool takePanBlock();

    Point start() const { return fpos1; }
    Point end() const { return fpos2; }
    // "12.3mm" while a measurement shows a distance; empty otherwise.
    const std::string& text() const { return Fclzhi; }

    // The text for a distance of `pixels` at model scale `scale`: pixels / scale model units,
    // 3.5278 of which make a millimetre, written "%0.1fmm".
    static std::string distanceText(double pixels, float scale);

private:
    bool fcl = false;
    bool fhua = false;
    bool ftingzhi = false;
    Point fpos1;
    Point fpos2;
    std::string Fclzhi;
};

} // namespace hoop
