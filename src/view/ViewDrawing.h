// What the view control draws with OpenGL in one frame, from the state it holds: the design as
// stitch lines or as the thread simulation over the fabric, and the first/last point lines.
// The control keeps the state and the drawing objects; drawViewScene draws them (hoop_gldraw
// does the work). The overlay text and the measuring figure are drawn after it with Qt.
#pragma once

#include "draw/gl/FabricTexture.h"
#include "draw/gl/StitchDrawer.h"
#include "model/Status.h"
#include "model/Tembs.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace hoop {

struct ViewScene
{
    const Tembs* design = nullptr; // null: nothing but the cleared frame
    Vec2 origin; // where design point (0, 0) is shown, pixels
    float width = 0; // the view's size, pixels
    float height = 0;
    bool simulation = false; // the thread simulation, else stitch lines
    bool fabric = false; // the fabric under the simulation
    LineOptions lines; // needle points and machine-code marks of the line mode
    bool beginEnd = false; // the first and last point lines
    bool antialiasing = true;
    const std::vector<std::uint32_t>* colors = nullptr; // thread colour per colour index
    int shown = 0; // colour sections shown in their colours
    SimulationStyle style;
};

// Draws `scene` with the context current and the frame set up (GlFrame.h): `drawer` holds the
// design's blocks (StitchDrawer::setDesign) and `fabric` the tinted fabric. The Status is the
// simulation's: what went wrong when OpenGL ran out of memory.
Status drawViewScene(StitchDrawer& drawer, FabricTexture& fabric, const ViewScene& scene);

// The first 128 x 128 pixels of `image` as RGB rows, the fabric's texels before the tint; a
// smaller image is tiled, an empty one is mid-grey (which the tint turns into its colour).
QImage viewFabricTile(const QImage& image);

} // namespace hoop
