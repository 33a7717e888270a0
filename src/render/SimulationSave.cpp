/*
 * Takes a design file to a finished JPEG: load the model, size the picture from it, build a
 * renderer of that size, pass on colours and fabric, then render. A failed load or context ends it
 * early with the reason in `status`.
 */
#include "render/SimulationSave.h"

#include "formats/DesignLoad.h"
#include "model/Tembs.h"

namespace hoop {

SimulationSaveResult saveSimulationPicture(const SimulationSaveRequest& request)
{
    SimulationSaveResult result;
    // One read: the model that sizes the picture is the one the renderer draws.
    auto design = std::make_unique<Tembs>();
    result.status = loadDesignFile(request.designPath, *design, request.codepage);
    if (!result.status) {
        return result;
    }
    // Must precede loaddesign(), which takes the model away and rescales it.
    result.size = saveSizeFor(design->dstrect(), request.cap);
    const rendertobmpinfo info{result.size.sequinOuter, result.size.sequinHole, request.backcolor};
    Trendertobmp renderer(info, result.size.width, result.size.height);
    if (!renderer.contextStatus()) {
        result.status = renderer.contextStatus();
        return result;
    }
    renderer.loaddesign(std::move(design));
    renderer.setbackcolor(request.backcolor);
    renderer.Fsetzhucolor(request.sequincolor);
    // An empty fabric image is refused, and the design then stands on the plain background colour.
    if (request.fabric && renderer.setbackTexture(request.fabricColor, request.fabricImage)) {
        renderer.isture(true);
    }
    // Has to follow loaddesign(), which resets the list to default colours.
    for (std::size_t k = 0; k < request.colors.size(); ++k) {
        renderer.setcolorlist(static_cast<int>(k), request.colors[k]);
    }
    renderer.setcredits(request.credits);
    renderer.setlocale(request.locale);
    result.status = renderer.rendertobmp(request.outputPath, result.size.scale);
    result.imageWidth = renderer.BM_SIZE_X();
    result.imageHeight = renderer.BM_SIZE_Y();
    result.timings = renderer.timings();
    return result;
}

} // namespace hoop
