#include "view/Thoopscope.h"

#include "draw/gl/GlFrame.h"
#include "draw/gl/GlStateGuard.h"
#include "draw/thread/FabricTexels.h"
#include "qt/StoredColor.h"
#include "text/Messages.h"
#include "view/InfoOverlay.h"
#include "view/MeasureFigure.h"
#include "view/OverlayFonts.h"
#include "view/PainterBindings.h"
#include "view/ViewDrawing.h"

#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace hoop {

namespace {

// A sequin diameter in millimetres becomes a radius in pixels at scale 1 (half of 3.5278).
constexpr float kRadiusPerMillimetre = 1.74f;
// Thread half-width in pixels per unit of model scale.
constexpr float kHalfWidthPerScale = 0.9f;

TRectF movedTo(const TRectF& r, float cx, float cy)
{
    return {r.Left + cx, r.Top + cy, r.Right + cx, r.Bottom + cy};
}

} // namespace

Thoopscope::Thoopscope(QWidget* parent)
    : QOpenGLWidget(parent)
    , Fdstfile(std::make_unique<Tembs>())
{
    setFormat(surfaceFormat());
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    drawer_.setSequinColor(0xB4B4B4); // grey until sequincolor is set
}

Thoopscope::~Thoopscope()
{
    // The base class destroys the context later, when this object is no longer a Thoopscope.
    if (context()) {
        disconnect(context(), nullptr, this, nullptr);
    }
    releaseGl();
}

QSurfaceFormat Thoopscope::surfaceFormat()
{
    QSurfaceFormat format;
    // Before 3.2 there are no profiles: every context of a 2.1 request is a compatibility one.
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setDepthBufferSize(16);
    return format;
}

void Thoopscope::releaseGl()
{
    if (!context()) {
        return;
    }
    makeCurrent();
    drawer_.releaseGl();
    fabric_.release();
    doneCurrent();
}

void Thoopscope::initializeGL()
{
    // Textures belong to the context: release them when Qt replaces it (a new top-level
    // window), and build them again in the new one.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &Thoopscope::releaseGl,
        Qt::UniqueConnection);
    FAntialiasing = true; // smoothing stays on for the life of the control
}

void Thoopscope::setopengl()
{
    if (!context()) {
        return;
    }
    makeCurrent();
    setupWidgetFrame();
}

void Thoopscope::setupWidgetFrame()
{
    const qreal ratio = devicePixelRatioF();
    setupFrame(static_cast<int>(std::lround(width() * ratio)),
        static_cast<int>(std::lround(height() * ratio)), static_cast<float>(width()),
        static_cast<float>(height()), Fbackcolor);
}

void Thoopscope::paintEvent(QPaintEvent* event)
{
    QOpenGLWidget::paintEvent(event);
    checkContext();
}

void Thoopscope::checkContext()
{
    // The context is made at the first resize to a size that is not empty, before any paint.
    if (contextChecked_ || size().isEmpty()) {
        return;
    }
    contextChecked_ = true;
    if (!context() || !context()->isValid()) {
        emit openGlFailed(tr("no OpenGL context could be made for the view"));
    }
}

void Thoopscope::resizeGL(int, int)
{
    // The design keeps its place on the screen: fglrect does not change.
    emit resized();
}

// --- loading and the view transform -------------------------------------------------------

void Thoopscope::cleardesign()
{
    Fdstfile = std::make_unique<Tembs>();
    drawer_.setDesign(nullptr);
    fisexist = false;
    ffilename.clear();
    Fdesignsummary = {};
    Fcolorlist.clear();
    FColorindex = 0;
    fglrect = {};
    colorfileStatus_ = Status::error(Status::Code::Ignored, msg("no colour-sequence file"));
    update();
}

Status Thoopscope::loaddstfile(const std::filesystem::path& filename, bool chuang)
{
    DesignFile file = readDesignFile(filename, codepage_);
    if (!file.status) {
        cleardesign();
        return file.status;
    }
    setdesign(std::move(file), filename, chuang);
    return Status::ok();
}

void Thoopscope::setdesign(DesignFile file, const std::filesystem::path& filename, bool chuang)
{
    Fdstfile = std::move(file.design);
    drawer_.setDesign(&Fdstfile->Graphlist());
    ffilename = filename;
    Fdesignsummary = designSummary(*Fdstfile);
    colorfileStatus_ = file.colorStatus;
    Fcolorlist = colorListOf(*Fdstfile);
    FColorindex = static_cast<int>(Fcolorlist.size());
    fisexist = true;

    if (chuang) {
        chuangkou(static_cast<float>(width()), static_cast<float>(height()));
    } else {
        placeAt(width() / 2.0f, height() / 2.0f);
        recomputeSequinRadii();
    }
    update();
}

void Thoopscope::placeAt(float cx, float cy)
{
    fglrect = movedTo(Fdstfile->dstrect(), cx, cy);
}

void Thoopscope::designRescaled(float before)
{
    recomputeSequinRadii();
    if (modelScale() != before) {
        drawer_.designScaled(modelScale() / before);
    }
}

void Thoopscope::recomputeSequinRadii()
{
    Fsequinsizez = Fsequinsize * modelScale() * kRadiusPerMillimetre;
    Fsequinsizelz = Fsequinsizel * modelScale() * kRadiusPerMillimetre;
}

void Thoopscope::offsetpos(float x, float y)
{
    if (measure_.takePanBlock()) {
        return;
    }
    fglrect = movedTo(fglrect, x, y);
    update();
}

void Thoopscope::Setscale(float x)
{
    if (measure_.drawing()) {
        return;
    }
    const float cx = (fglrect.Left + fglrect.Right) / 2;
    const float cy = (fglrect.Top + fglrect.Bottom) / 2;
    const float before = modelScale();
    Fdstfile->Setscale(x);
    placeAt(cx, cy);
    designRescaled(before);
    update();
}

void Thoopscope::yibiyi()
{
    const float before = modelScale();
    Fdstfile->yibiyi();
    placeAt(width() / 2.0f, height() / 2.0f);
    designRescaled(before);
    update();
}

void Thoopscope::chuangkou(float wid, float hei)
{
    const float before = modelScale();
    Fdstfile->chuangkou(wid, hei);
    placeAt(width() / 2.0f, height() / 2.0f);
    designRescaled(before);
    update();
}

// --- colours and options -------------------------------------------------------------------

void Thoopscope::firstcolor()
{
    FColorindex = 0;
    update();
}

void Thoopscope::nextcolor()
{
    FColorindex = std::min(FColorindex + 1, static_cast<int>(Fcolorlist.size()));
    update();
}

void Thoopscope::priorcolor()
{
    FColorindex = std::max(FColorindex - 1, 0);
    update();
}

void Thoopscope::endcolor()
{
    FColorindex = static_cast<int>(Fcolorlist.size());
    update();
}

void Thoopscope::setcolorlist(int coindex, std::uint32_t col)
{
    if (coindex < 0 || static_cast<std::size_t>(coindex) >= Fcolorlist.size()) {
        return;
    }
    std::uint32_t& stored = Fcolorlist[static_cast<std::size_t>(coindex)];
    if (stored != col) {
        stored = col;
        update();
    }
}

void Thoopscope::setthread(int coindex, std::uint32_t col, const std::string& name)
{
    if (coindex < 0 || static_cast<std::size_t>(coindex) >= Fcolorlist.size()) {
        return;
    }
    Fcolorlist[static_cast<std::size_t>(coindex)] = col;
    Fdstfile->setthread(coindex, col, name);
    update();
}

void Thoopscope::setthreads(
    std::span<const std::uint32_t> colors, std::span<const std::string> names)
{
    if (!fisexist) {
        return;
    }
    const std::size_t n = std::min(colors.size(), Fcolorlist.size());
    std::copy_n(colors.begin(), n, Fcolorlist.begin());
    Fdstfile->setthreads(colors.first(n), names);
    update();
}

std::uint32_t Thoopscope::readcolorlist(int coindex) const
{
    if (coindex < 0 || static_cast<std::size_t>(coindex) >= Fcolorlist.size()) {
        return 0xFFFFFF;
    }
    return Fcolorlist[static_cast<std::size_t>(coindex)];
}

void Thoopscope::setbackground(bool istrue, std::uint32_t col, const QImage& bit)
{
    if (istrue) {
        const QImage tile = viewFabricTile(bit);
        fabric_.setTexels(
            tintfabric(tile.constBits(), static_cast<std::size_t>(tile.bytesPerLine()), col));
        fbitmap = bit.copy();
        fbitmapcolor = col;
        textColor_ = (col ^ 0xFFFFFF) & 0xFFFFFF;
    } else {
        textColor_ = (Fbackcolor ^ 0xFFFFFF) & 0xFFFFFF;
    }
    Fbackground = istrue;
    update();
}

void Thoopscope::setdstshowtype(tdstshow value)
{
    fdstshow = value;
    update();
}

void Thoopscope::setshowpoint(bool value)
{
    fshowpoint = value;
    update();
}

void Thoopscope::setshowjiqima(bool value)
{
    fshowjiqima = value;
    update();
}

void Thoopscope::setshowbeginend(bool value)
{
    Fshowbeginend = value;
    update();
}

void Thoopscope::setshowfont(bool value)
{
    Fshowfont = value;
    update();
}

void Thoopscope::setfontcolor(std::uint32_t value)
{
    FFontcolor = value;
    textColor_ = value & 0xFFFFFF;
    update();
}

void Thoopscope::setbackcolor(std::uint32_t value)
{
    Fbackcolor = value;
    textColor_ = (value ^ 0xFFFFFF) & 0xFFFFFF;
    update();
}

void Thoopscope::setsequincolor(std::uint32_t value)
{
    Fzhucolor = value;
    drawer_.setSequinColor(value);
    update();
}

void Thoopscope::setsequinsizeD(float value)
{
    Fsequinsize = value;
    recomputeSequinRadii();
    update();
}

void Thoopscope::setsequinsizeX(float value)
{
    Fsequinsizel = value;
    recomputeSequinRadii();
    update();
}

void Thoopscope::setTextureSeed(std::uint32_t seed)
{
    seed_ = seed;
    update();
}

// --- drawing -------------------------------------------------------------------------------

Vec2 Thoopscope::origin() const
{
    return {(fglrect.Left + fglrect.Right) / 2, (fglrect.Top + fglrect.Bottom) / 2};
}

void Thoopscope::paintGL()
{
    {
        // Qt's painter draws the overlay into the same context next: leave it what it left.
        const PainterBindings released(context());
        const GlStateGuard guard;
        setupWidgetFrame();
        clearFrame();
        ViewScene scene;
        scene.design = fisexist ? Fdstfile.get() : nullptr;
        scene.origin = origin();
        scene.width = static_cast<float>(width());
        scene.height = static_cast<float>(height());
        scene.simulation = fdstshow == dsturetype;
        scene.fabric = Fbackground;
        scene.lines = {fshowpoint, fshowjiqima};
        scene.beginEnd = Fshowfont && Fshowbeginend;
        scene.antialiasing = FAntialiasing;
        scene.colors = &Fcolorlist;
        scene.shown = FColorindex;
        scene.style = {modelScale() * kHalfWidthPerScale, Fsequinsizez, Fsequinsizelz, seed_};
        drawStatus_ = drawViewScene(drawer_, fabric_, scene);
    }
    paintOverlay();
}

void Thoopscope::paintOverlay()
{
    const bool texts = fisexist && Fshowfont;
    if (!texts && !measure_.drawing() && drawStatus_) {
        return;
    }
    QPainter painter(this);
    if (!drawStatus_) {
        painter.setPen(toQColor(textColor_));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
            tr("This design cannot be drawn: %1").arg(QString::fromStdString(drawStatus_.message)));
    }
    if (texts) {
        const Vec2 o = origin();
        paintInfoOverlay(painter,
            viewOverlayTexts(*Fdstfile, Fdesignsummary, QLocale(), QPointF(o.x, o.y), Fshowbeginend,
                QSizeF(width(), height())),
            toQColor(textColor_));
    }
    if (measure_.drawing()) {
        const MeasureFigure figure = measureFigure(
            measure_, static_cast<float>(width()), static_cast<float>(height()), measureFont());
        painter.beginNativePainting();
        {
            const PainterBindings released(context());
            const GlStateGuard guard;
            setupWidgetFrame();
            drawInvertedLines(figure.lines, false);
            drawInvertedLines(figure.outline, true);
        }
        painter.endNativePainting();
    }
}

// --- mouse ---------------------------------------------------------------------------------

void Thoopscope::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (measure_.press({p.x(), p.y()})) {
        update();
    }
    emit mousePressed(p, event->button(), event->modifiers());
}

void Thoopscope::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (measure_.move({p.x(), p.y()}, modelScale())) {
        update();
    }
    emit mouseMoved(p, event->buttons(), event->modifiers());
}

void Thoopscope::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (measure_.release()) {
        update();
    }
    emit mouseReleased(p, event->button(), event->modifiers());
}

void Thoopscope::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit mouseDoubleClicked(event->position().toPoint(), event->button());
}

void Thoopscope::wheelEvent(QWheelEvent* event)
{
    emit wheelTurned(event->angleDelta(), event->position(), event->modifiers());
    event->accept();
}

} // namespace hoop
