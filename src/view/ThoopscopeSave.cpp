// Thoopscope::savetofile: the control hands its design file and colours to the offscreen
// renderer, then takes its own OpenGL context back.
#include "view/Thoopscope.h"

#include "render/SimulationSave.h"

#include <QFile>

namespace hoop {

Status Thoopscope::savetofile(const QString& filename)
{
    if (!fisexist || ffilename.isEmpty()) {
        return Status::error(Status::Code::NotFound, "no design is open");
    }
    SimulationSaveRequest request;
    request.designPath = QFile::encodeName(ffilename).toStdString();
    request.outputPath = QFile::encodeName(filename).toStdString();
    request.backcolor = Fbackcolor;
    request.sequincolor = Fzhucolor;
    request.fabric = Fbackground;
    request.fabricColor = fbitmapcolor;
    request.fabricImage = fbitmap;
    request.colors = Fcolorlist;
    request.credits = credits_;
    request.locale = locale();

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
