// Saving the high-resolution simulation picture of a design file: the sizing of the view's
// save command (the design at 8 times, fitted under a cap), a fresh renderer given the
// colours, sequin colour and fabric, and the JPEG written. Shared by the viewer's save
// command and `hoop render`; the caller brings the values (settings, colours) it holds.
#pragma once

#include "model/CodePage.h"
#include "model/Status.h"
#include "render/InfoBlock.h"
#include "render/SaveSize.h"
#include "render/Trendertobmp.h"

#include <QImage>
#include <QLocale>

#include <cstdint>
#include <string>
#include <vector>

namespace hoop {

struct SimulationSaveRequest
{
    std::string designPath; // the design file, of any format read
    std::string outputPath; // the JPEG file to write
    std::uint32_t backcolor = 0xEEEEEE;
    std::uint32_t sequincolor = 0;
    bool fabric = false; // draw fabricImage tinted by fabricColor under the design
    std::uint32_t fabricColor = 0xFFFFFF;
    QImage fabricImage; // at least 128 x 128
    std::vector<std::uint32_t> colors; // thread colour per colour index
    CreditLines credits;
    QLocale locale;
    int cap = kSaveSizeCap; // largest side before the size rule
    std::string codepage = kDefaultCodePage; // of a design name that is not UTF-8
};

struct SimulationSaveResult
{
    Status status;
    SaveSize size; // the sizing used
    int imageWidth = 0; // the picture written
    int imageHeight = 0;
    RenderTimings timings;
};

// Renders and saves. The renderer's OpenGL context is created, used and destroyed inside; no
// context is current afterwards. Inside a window program, release the window's context
// before and make it current again after. Fails without writing anything when the design
// cannot be read or the context cannot be made.
SimulationSaveResult saveSimulationPicture(const SimulationSaveRequest& request);

} // namespace hoop
