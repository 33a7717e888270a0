// Thoopscope::savetofile: the control hands its design file and colours to the offscreen
// renderer, then takes its own OpenGL context back.
#include "view/Thoopscope.h"

#include "render/SimulationSave.h"
#include "text/Messages.h"

namespace hoop {

Status Thoopscope::savetofile(const std::filesystem::path& filename)
{
    if (!fisexist || ffilename.empty()) {
        return Status::error(Status::Code::NotFound, msg("no design is open"));
    }
    SimulationSaveRequest request;
    request.designPath = ffilename.native();
    request.outputPath = filename.native();
    request.backcolor = Fbackcolor;
    request.sequincolor = Fzhucolor;
    request.fabric = Fbackground;
    request.fabricColor = fbitmapcolor;
    request.fabricImage = fbitmap;
    request.colors = Fcolorlist;
    request.credits = credits_;
    request.locale = locale();
    request.codepage = codepage_;

    // The window's context goes first: EGL will not make the renderer's context current while
    // a GLX context is current on this thread.
    if (context()) {
        doneCurrent();
    }
    const SimulationSaveResult result = saveSimulationPicture(request);
    setopengl();
    update();
    return result.status;
}

} // namespace hoop
