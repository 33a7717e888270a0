// The offscreen realistic renderer: draws a whole design as the shaded thread simulation into
// an image far larger than the screen, brightens it, writes the design-information block and
// saves it as a JPEG file. One renderer serves one save:
//   Trendertobmp r(info, x, y);           // creates its own OpenGL context (check contextStatus)
//   r.loadfromfile(path);                 // its own model, fitted into the image
//   r.setbackcolor(...); r.setcolorlist(k, colour); ...
//   r.rendertobmp(out, bili);             // or savetobmp
// The renderer's context is current from construction until the caller makes another one
// current; inside a Qt window program release the window's context before constructing it.
#pragma once

#include "draw/thread/FabricTexels.h"
#include "model/Status.h"
#include "model/Tembs.h"
#include "render/InfoBlock.h"

#include <QImage>
#include <QLocale>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace hoop {

class FabricTexture;
class OffscreenContext;
class StitchDrawer;

// Sequin sizes handed to the renderer: radii in image pixels.
struct rendertobmpinfo
{
    float sequinsda = 0; // outer radius
    float sequinsxiao = 0; // hole radius
    std::uint32_t backcolor = 0xFFFFFF; // carried along; the renderer does not read it
};

// Milliseconds spent in the stages of the last render, for benchmarks.
struct RenderTimings
{
    double drawing = 0; // OpenGL drawing until finished
    double readBack = 0; // reading the pixels back into an upright, brightened image
    double encoding = 0; // information block and JPEG file (rendertobmp only)
};

// "Render to BMP": despite the name, the renderer saves JPEG files (rendertobmp) or fills a
// QImage (savetobmp); no BMP file is ever written.
class Trendertobmp
{
public:
    // Brightening added to every channel of the read-back picture.
    static constexpr int kBrighten = 20;
    // Thread half-width per unit of model scale.
    static constexpr float kHalfWidthFactor = 0.95f;

    // An image of renderImageSide(x) x renderImageSide(y) pixels. Creates the offscreen context
    // and makes it current; when that fails, contextStatus() says why and every render fails
    // with that message (never a silent black picture).
    Trendertobmp(const rendertobmpinfo& info, int x, int y);
    ~Trendertobmp();
    Trendertobmp(const Trendertobmp&) = delete;
    Trendertobmp& operator=(const Trendertobmp&) = delete;

    const Status& contextStatus() const { return contextStatus_; }
    int BM_SIZE_X() const { return BM_SIZE_X_; }
    int BM_SIZE_Y() const { return BM_SIZE_Y_; }

    // Loads the design into the renderer's own model, fits it into the image and gives every
    // colour index its default palette colour. A failed load leaves an empty design: the
    // picture then holds the background, the fabric and the information block.
    Status loadfromfile(const std::string& filepath);
    // The same with a design already read: the renderer takes it over (null: an empty design).
    void loaddesign(std::unique_ptr<Tembs> design);
    const Tembs& design() const { return *Fdstfile; }

    // Background colour (red in the low byte); the text takes its complement.
    void setbackcolor(std::uint32_t value);
    std::uint32_t backcolor() const { return Fbackcolor; }
    std::uint32_t fontcolor() const { return ffontcolor; }
    // Sets the sequin fill colour ("zhu": sequin), opaque; named like a field, it is a setter.
    void Fsetzhucolor(std::uint32_t value);
    // Sets whether the fabric given to setbackTexture is drawn under the design ("is true").
    void isture(bool value) { Fbackground = value; }
    // The fabric: the first 128 x 128 pixels of `bit` (a smaller image is tiled), each channel p
    // tinted by the matching channel c of `col` as (min(2p, 255) x c) >> 8. False (nothing
    // changed) for an empty image.
    bool setbackTexture(std::uint32_t col, const QImage& bit);
    // Thread colour of one colour index; an index outside the design's colours is ignored.
    void setcolorlist(int index, std::uint32_t co);
    const std::vector<std::uint32_t>& colorlist() const { return Fcolorlist; }

    // The credit lines of the information block and the locale its numbers are written in.
    void setcredits(const CreditLines& credits) { credits_ = credits; }
    void setlocale(const QLocale& locale) { locale_ = locale; }

    // Draws, brightens, writes the information block and saves a JPEG (not a BMP) at quality
    // 100 with trunc(bili x 90) dots per inch stored. The file appears whole or not at all.
    Status rendertobmp(const std::string& path, float bili);
    // The same picture without the information block and without a file, into `bmp`
    // (24-bit RGB, BM_SIZE_X x BM_SIZE_Y). `bili` is not used.
    Status savetobmp(float bili, QImage& bmp);

    const RenderTimings& timings() const { return timings_; }

private:
    Status render(QImage& image);
    Status drawScene();
    static void brighten(QImage& image);

    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<StitchDrawer> drawer_;
    std::unique_ptr<FabricTexture> fabric_;
    Status contextStatus_;
    std::unique_ptr<Tembs> Fdstfile = std::make_unique<Tembs>();
    float Fsequinsizez = 0;
    float Fsequinsizelz = 0;
    int BM_SIZE_X_ = 0;
    int BM_SIZE_Y_ = 0;
    bool Fbackground = false;
    std::uint32_t Fbackcolor = 0xFFFFFF;
    std::uint32_t ffontcolor = 0;
    std::uint32_t Fzhucolor = 0xB4B4B4;
    std::vector<std::uint32_t> Fcolorlist;
    FabricTexels pxs2{}; // the tinted fabric tile
    CreditLines credits_;
    QLocale locale_;
    RenderTimings timings_;
};

} // namespace hoop
