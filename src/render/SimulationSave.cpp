#include "render/SimulationSave.h"

#include "model/Tembs.h"

namespace hoop {

std::vector<std::uint32_t> colorListOf(const Tembs& design)
{
    std::vector<std::uint32_t> colors(
        static_cast<std::size_t>(std::max(design.colorcount(), 0)), 0);
    int previous = -1;
    for (const TGraphObject* block : design.Graphlist()) {
        const int index = block->Colorindex();
        if (index != previous && index >= 0 && static_cast<std::size_t>(index) < colors.size()) {
            colors[static_cast<std::size_t>(index)] = block->Color();
        }
        previous = index;
    }
    return colors;
}

SimulationSaveResult saveSimulationPicture(const SimulationSaveRequest& request)
{
    SimulationSaveResult result;
    {
        Tembs sizing;
        result.status = sizing.loadfromfile(request.designPath);
        if (!result.status) {
            return result;
        }
        result.size = saveSizeFor(sizing.dstrect(), request.cap);
    }
    const rendertobmpinfo info{result.size.sequinOuter, result.size.sequinHole, request.backcolor};
    Trendertobmp renderer(info, result.size.width, result.size.height);
    if (!renderer.contextStatus()) {
        result.status = renderer.contextStatus();
        return result;
    }
    result.status = renderer.loadfromfile(request.designPath);
    if (!result.status) {
        return result;
    }
    renderer.setbackcolor(request.backcolor);
    renderer.Fsetzhucolor(request.sequincolor);
    if (request.fabric && renderer.setbackTexture(request.fabricColor, request.fabricImage)) {
        renderer.isture(true);
    }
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
