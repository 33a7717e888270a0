/*
 * Renders a design offscreen and turns the pixels into a JPEG file or a QImage. The constructor
 * fixes the image size and makes the context, loaddesign() fits the model and resets the thread
 * colours, and the setters keep values for the drawing or the information block. render() is the
 * shared path: make the context current, draw the scene, read it back, brighten. rendertobmp()
 * adds the information block and the file, while savetobmp() stops at the image.
 */
#include "render/Trendertobmp.h"

#include "formats/DesignLoad.h"

#include "draw/gl/FabricTexture.h"
#include "draw/gl/GlStateGuard.h"
#include "draw/gl/StitchDrawer.h"
#include "draw/offscreen/OffscreenContext.h"
#include "model/ThreadPalette.h"
#include "render/JpegFile.h"
#include "render/SaveSize.h"
#include "text/Messages.h"

#include <GL/gl.h>

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace hoop {

namespace {

constexpr int kFabricSide = kFabricTileSize;
constexpr int kJpegQuality = 100;
constexpr double kDotsPerInchAtScale1 = 90.0;

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Picks one byte of a colour for OpenGL's 0 to 1 range; shift 0 is red, 8 green and 16 blue. A
// byte of 0xEE gives 238 / 255, about 0.933.
float channel(std::uint32_t color, int shift)
{
    return static_cast<float>((color >> shift) & 0xFF) / 255.0f;
}

} // namespace

Trendertobmp::Trendertobmp(const rendertobmpinfo& info, int x, int y)
    : Fsequinsizez(info.sequinsda)
    , Fsequinsizelz(info.sequinsxiao)
    , BM_SIZE_X_(renderImageSide(x))
    , BM_SIZE_Y_(renderImageSide(y))
{
    context_ = std::make_unique<OffscreenContext>(BM_SIZE_X_, BM_SIZE_Y_);
    // A constructor has no return value, so the failure is kept for render() to return.
    if (!context_->valid()) {
        contextStatus_ = Status::error(Status::Code::NoOpenGl,
            msg("cannot create the offscreen OpenGL context: %1", {context_->error()}));
    }
}

// After this body the members go in reverse order of declaration, so fabric_ and drawer_ are
// destroyed before context_.
Trendertobmp::~Trendertobmp()
{
    // Textures go with the context that made them; leave no context current.
    if (context_->valid() && context_->makeCurrent()) {
        if (drawer_) {
            drawer_->releaseGl();
        }
        if (fabric_) {
            fabric_->release();
        }
    }
    context_->doneCurrent();
}

Status Trendertobmp::loadfromfile(const std::string& filepath)
{
    auto design = std::make_unique<Tembs>();
    const Status status = loadDesignFile(filepath, *design);
    if (!status) {
        // A fresh model, so that nothing partly read gets drawn.
        design = std::make_unique<Tembs>();
    }
    loaddesign(std::move(design));
    return status;
}

void Trendertobmp::loaddesign(std::unique_ptr<Tembs> design)
{
    Fdstfile = design ? std::move(design) : std::make_unique<Tembs>();
    // Fits the design to the rounded sides, not to the ones asked for.
    Fdstfile->chuangkou(static_cast<float>(BM_SIZE_X_), static_cast<float>(BM_SIZE_Y_));
    // Sized here because setcolorlist() ignores an index past the end; colours set earlier are
    // overwritten.
    Fcolorlist.resize(static_cast<std::size_t>(std::max(Fdstfile->colorcount(), 0)));
    for (std::size_t k = 0; k < Fcolorlist.size(); ++k) {
        Fcolorlist[k] = defaultThreadColor(static_cast<int>(k));
    }
}

void Trendertobmp::setbackcolor(std::uint32_t value)
{
    Fbackcolor = value;
    // Flips the 24 colour bits: 0xEEEEEE gives 0x111111.
    ffontcolor = value ^ 0xFFFFFFu;
}

void Trendertobmp::Fsetzhucolor(std::uint32_t value)
{
    Fzhucolor = value;
}

bool Trendertobmp::setbackTexture(std::uint32_t col, const QImage& bit)
{
    if (bit.isNull() || bit.width() <= 0 || bit.height() <= 0) {
        return false;
    }
    // Gives three bytes a pixel in red, green, blue order, which the pixel step and the tint order
    // below rely on.
    const QImage rgb = bit.convertToFormat(QImage::Format_RGB888);
    const int tint[3] = {static_cast<int>(col & 0xFF), static_cast<int>((col >> 8) & 0xFF),
        static_cast<int>((col >> 16) & 0xFF)};
    // `out` runs through the tile with no row padding. A channel of 100 with a tint of 200 becomes
    // (200 * 200) >> 8 = 156, and white tinted white becomes 254.
    std::uint8_t* out = pxs2.data();
    for (int y = 0; y < kFabricSide; ++y) {
        const std::uint8_t* row = rgb.constScanLine(y % rgb.height());
        for (int x = 0; x < kFabricSide; ++x) {
            const std::uint8_t* pixel = row + 3 * (x % rgb.width());
            for (int c = 0; c < 3; ++c) {
                *out++ = static_cast<std::uint8_t>((std::min(2 * pixel[c], 255) * tint[c]) >> 8);
            }
        }
    }
    return true;
}

void Trendertobmp::setcolorlist(int index, std::uint32_t co)
{
    if (index >= 0 && static_cast<std::size_t>(index) < Fcolorlist.size()) {
        Fcolorlist[static_cast<std::size_t>(index)] = co;
    }
}

Status Trendertobmp::drawScene()
{
    const GlStateGuard guard;
    // The projection puts the picture's top row (y = 0) at the bottom of the framebuffer,
    // which OpenGL reads first: the rows come back upright without a copy.
    glViewport(0, 0, BM_SIZE_X_, BM_SIZE_Y_);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Makes one drawing unit one pixel of the picture.
    glOrtho(0, BM_SIZE_X_, 0, BM_SIZE_Y_, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(channel(Fbackcolor, 0), channel(Fbackcolor, 8), channel(Fbackcolor, 16), 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The fabric comes before the stitches, which are drawn over it.
    if (Fbackground) {
        if (!fabric_) {
            fabric_ = std::make_unique<FabricTexture>();
        }
        fabric_->setTexels(pxs2);
        fabric_->draw(static_cast<float>(BM_SIZE_X_), static_cast<float>(BM_SIZE_Y_));
        fabric_->release();
    }
    if (!drawer_) {
        drawer_ = std::make_unique<StitchDrawer>();
        // One picture is drawn once: stream the stitches instead of recording them first.
        DrawLimits limits;
        limits.maxRecordedStitches = 0;
        drawer_->setLimits(limits);
    }
    SimulationStyle style;
    // Thread width follows the model's scale: 8 gives a half-width of 7.6 pixels.
    style.halfwidth = Fdstfile->scale() * kHalfWidthFactor;
    style.sequinOuter = Fsequinsizez;
    style.sequinHole = Fsequinsizelz;
    style.seed = 1; // the same design saves as the same picture
    // The drawer gets a pointer into Fdstfile; it is cleared after drawing so that none is left
    // when loaddesign() replaces the model.
    drawer_->setDesign(&Fdstfile->Graphlist());
    drawer_->setColors(Fcolorlist, static_cast<int>(Fcolorlist.size()));
    drawer_->setStyle(style);
    drawer_->setSequinColor(Fzhucolor);
    // Both sides are multiples of 4, so the integer halves are exact: 3004 gives 1502.
    Status status = drawer_->drawSimulation(
        {static_cast<float>(BM_SIZE_X_ / 2), static_cast<float>(BM_SIZE_Y_ / 2)});
    drawer_->releaseGl();
    drawer_->setDesign(nullptr);
    if (!status) {
        status.message = msg("the design cannot be drawn: %1", {status.message});
    }
    return status;
}

void Trendertobmp::brighten(QImage& image)
{
    // The sum saturates instead of wrapping: 230 becomes 250, while 235 and above become 255.
    std::array<std::uint8_t, 256> table{};
    for (int v = 0; v < 256; ++v) {
        table[static_cast<std::size_t>(v)]
            = static_cast<std::uint8_t>(std::min(v + kBrighten, 255));
    }
    const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 3;
    for (int y = 0; y < image.height(); ++y) {
        std::uint8_t* row = image.scanLine(y);
        for (std::size_t i = 0; i < rowBytes; ++i) {
            row[i] = table[row[i]];
        }
    }
}

Status Trendertobmp::render(QImage& image)
{
    // Cleared first, so a failed render does not show the times of an earlier one.
    timings_ = {};
    if (!contextStatus_) {
        return contextStatus_;
    }
    if (!context_->makeCurrent()) {
        return Status::error(
            Status::Code::NoOpenGl, msg("cannot make the offscreen OpenGL context current"));
    }
    QElapsedTimer timer;
    timer.start();
    const Status drawn = drawScene();
    // OpenGL calls may return before the work is done; waiting here makes the time below cover the
    // drawing.
    glFinish();
    if (!drawn) {
        return drawn;
    }
    timings_.drawing = elapsedMs(timer);

    timer.restart();
    image = QImage(BM_SIZE_X_, BM_SIZE_Y_, QImage::Format_RGB888);
    // QImage reports a failed allocation by being null.
    if (image.isNull()) {
        return Status::error(Status::Code::TooLarge, msg("not enough memory for the picture"));
    }
    // The projection puts the picture's top row first in the framebuffer, so the rows come
    // back upright straight into the image (3 x width bytes a row, width a multiple of 4).
    const GlPixelStoreGuard pixelStore;
    // Matches QImage, which aligns rows to 4 bytes; 3004 pixels make 9012 bytes, so no padding
    // arises. A row length of 0 means rows as long as the width read.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, BM_SIZE_X_, BM_SIZE_Y_, GL_RGB, GL_UNSIGNED_BYTE, image.bits());
    brighten(image);
    timings_.readBack = elapsedMs(timer);
    return Status::ok();
}

Status Trendertobmp::rendertobmp(const std::string& path, float bili)
{
    QImage image;
    Status status = render(image);
    if (!status) {
        return status;
    }
    QElapsedTimer timer;
    timer.start();
    // Comes after render(), so brighten() does not alter the text colour.
    drawInfoBlock(image, infoBlockLines(*Fdstfile, credits_, locale_), ffontcolor);
    // A scale of 6 gives 540 dots per inch. The finite test is needed because std::clamp lets NaN
    // through, and converting NaN to int is undefined.
    const double dpi = std::trunc(static_cast<double>(bili) * kDotsPerInchAtScale1);
    const int dotsPerInch
        = std::isfinite(dpi) ? static_cast<int>(std::clamp(dpi, 1.0, 65535.0)) : 1;
    status = writeJpegFile(image, path, kJpegQuality, dotsPerInch);
    timings_.encoding = elapsedMs(timer);
    return status;
}

Status Trendertobmp::savetobmp(float /*bili*/, QImage& bmp)
{
    return render(bmp);
}

} // namespace hoop
