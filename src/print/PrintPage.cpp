#include "print/PrintPage.h"

#include "formats/DesignFile.h"
#include "model/Tembs.h"
#include "print/CompanyLogo.h"
#include "print/DesignInfoText.h"
#include "print/Lightness.h"
#include "qt/StoredColor.h"

#include <QCoreApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace hoop {

namespace {

QString pageText(const char* text)
{
    return QCoreApplication::translate("hoop::PrintPage", text);
}

// Colours on the sheet: black text, values in blue (FF0000 with red in the low byte).
const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// A one-device-pixel pen, the default pen of a canvas.
QPen hairline(const QColor& colour)
{
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    return pen;
}

// Device coordinates far off the page are held where integers still hold them.
int deviceCoordinate(double v)
{
    constexpr double kLimit = 1 << 30;
    return static_cast<int>(std::clamp(v, -kLimit, kLimit));
}

// Draws page positions onto the device of one sheet.
class PagePainter
{
public:
    PagePainter(QPainter& painter, PageDevice device)
        : p_(painter)
        , device_(device)
    { }

    int at(double pageUnits) const { return devicePos(pageUnits, device_.f); }
    double f() const { return device_.f; }
    // Device pixels per model unit: the design's points are drawn at this factor.
    double designFactor() const { return device_.f * actualSizeFactor(device_.unitMm); }
    int fontSize() const { return device_.fontSize; }
    QPainter& painter() { return p_; }

    void setFont(int pointSize, const QColor& colour)
    {
        QFont font = p_.font();
        font.setPointSize(pointSize);
        p_.setFont(font);
        p_.setPen(colour);
    }

    // Text whose top left is at page position (x, y).
    void text(double x, double y, const QString& s) { deviceText(at(x), at(y), s); }
    // Text kept inside its column, which ends at page position `right`: a longer text is cut
    // with an ellipsis, so it never runs into the next column or off the paper.
    void columnText(double x, double y, double right, const QString& s)
    {
        const int width = std::max(at(right) - at(x), 0);
        deviceText(at(x), at(y), p_.fontMetrics().elidedText(s, Qt::ElideRight, width));
    }
    void deviceText(int x, int y, const QString& s)
    {
        p_.drawText(QPoint(x, y + p_.fontMetrics().ascent()), s);
    }
    void colouredText(double x, double y, double right, const QString& s, const QColor& colour)
    {
        p_.setPen(colour);
        columnText(x, y, right, s);
    }

private:
    QPainter& p_;
    PageDevice device_;
};

// Right edges of the sheet's text columns, a few units before the next column starts: the
// company header ends before the design information, whose values end before the labels of
// the second column and before the paper's right margin.
constexpr double kHeaderRight = 345;
constexpr double kValueRight = 446;
constexpr double kSheetRight = page::kWidth - 20;

void drawHeader(PagePainter& pp, const CompanyInfo& company)
{
    const QImage& logo = company.logo;
    if (!logo.isNull()) {
        // The logo's top-left 50 x 50 pixels, one page unit each.
        const int w = std::min(logo.width(), kLogoSide);
        const int h = std::min(logo.height(), kLogoSide);
        const QRect target(
            QPoint(pp.at(20), pp.at(20)), QPoint(pp.at(20 + w) - 1, pp.at(20 + h) - 1));
        pp.painter().drawImage(target, logo, QRect(0, 0, w, h));
    }
    const std::pair<const char*, const QString*> lines[] = {
        {QT_TRANSLATE_NOOP("hoop::PrintPage", "公司："), &company.name},
        {QT_TRANSLATE_NOOP("hoop::PrintPage", "网址："), &company.website},
        {QT_TRANSLATE_NOOP("hoop::PrintPage", "Email："), &company.email},
        {QT_TRANSLATE_NOOP("hoop::PrintPage", "电话："), &company.tel},
    };
    double y = 20;
    for (const auto& [label, value] : lines) {
        pp.columnText(75, y, kHeaderRight, pageText(label) + *value);
        y += 13;
    }
}

// A label at `labelX` and its value in blue at `valueX`, or just after the label when a
// translation makes the label longer; the value is cut at `right`.
void drawLabelled(PagePainter& pp, double labelX, double valueX, double right, double y,
    const char* label, const QString& value)
{
    const QString text = pageText(label);
    pp.painter().setPen(kBlack);
    pp.columnText(labelX, y, right, text);
    const double labelEnd = labelX + pp.painter().fontMetrics().horizontalAdvance(text) / pp.f();
    pp.colouredText(std::max(valueX, labelEnd + 2), y, right, value, kBlue);
}

void drawDesignInfo(PagePainter& pp, const Tembs& design, const PageContent& content)
{
    // The name has the whole row; the other values of the first column end where the second
    // column starts.
    drawLabelled(pp, 350, 395, kSheetRight, 20, QT_TRANSLATE_NOOP("hoop::PrintPage", "Design:"),
        content.designName);
    drawLabelled(pp, 350, 395, kValueRight, 33, QT_TRANSLATE_NOOP("hoop::PrintPage", "Colors:"),
        QString::number(design.colorcount()));
    drawLabelled(pp, 350, 395, kValueRight, 46, QT_TRANSLATE_NOOP("hoop::PrintPage", "Stitches:"),
        QString::number(content.stitches));
    drawLabelled(pp, 350, 395, kValueRight, 59, QT_TRANSLATE_NOOP("hoop::PrintPage", "Sequins:"),
        QString::number(design.sequins()));
    drawLabelled(pp, 450, 500, kSheetRight, 33, QT_TRANSLATE_NOOP("hoop::PrintPage", "Scale:"),
        scaleText(design.scale()));
    drawLabelled(pp, 450, 500, kSheetRight, 46, QT_TRANSLATE_NOOP("hoop::PrintPage", "Size(mm):"),
        millimetreSizeText(design.width(), design.height()));
    drawLabelled(pp, 450, 500, kSheetRight, 59, QT_TRANSLATE_NOOP("hoop::PrintPage", "Size(inch):"),
        inchSizeText(design.width(), design.height()));
}

void drawTextDescription(PagePainter& pp, const PageContent& content)
{
    pp.setFont(pp.fontSize() + 1, kBlack);
    for (qsizetype i = 0; i < content.text.size(); ++i) {
        pp.text(content.textPos.x(),
            content.textPos.y() + page::kTextLineSpacing * static_cast<double>(i), content.text[i]);
    }
}

// The thread colour of each colour index: the caller's, then the design's own.
std::vector<std::uint32_t> threadColours(const Tembs& design, const PageContent& content)
{
    std::vector<std::uint32_t> colours = content.colors;
    const auto count = static_cast<std::size_t>(std::max(design.colorcount(), 0));
    if (colours.size() < count) {
        const std::vector<std::uint32_t> own = colorListOf(design);
        for (std::size_t k = colours.size(); k < count && k < own.size(); ++k) {
            colours.push_back(own[k]);
        }
    }
    return colours;
}

void drawSwatches(PagePainter& pp, const Tembs& design, const std::vector<std::uint32_t>& colours)
{
    pp.setFont(pp.fontSize(), kBlack);
    pp.text(18, 728, pageText(QT_TRANSLATE_NOOP("hoop::PrintPage", "颜色：")));
    QPainter& p = pp.painter();
    p.setPen(hairline(kBlack));
    for (int k = 0; k < design.colorcount() && static_cast<std::size_t>(k) < colours.size(); ++k) {
        const PageRect r = swatchRect(k);
        if (r.top >= page::kHeight) {
            break; // the rows below go off the paper
        }
        const int left = pp.at(r.left);
        const int top = pp.at(r.top);
        p.setBrush(toQColor(colours[static_cast<std::size_t>(k)]));
        p.drawRect(left, top, pp.at(r.right) - left - 1, pp.at(r.bottom) - top - 1);
    }
    p.setBrush(Qt::NoBrush);
}

// One stitch as thread: a line 1.8 page units wide whose colour runs dark, base, light, light,
// base, dark from one end to the other.
void drawShadedSegment(QPainter& p, QPoint a, QPoint b, const ThreadShades& shades, double width)
{
    QLinearGradient gradient(a, b);
    gradient.setColorAt(0, toQColor(shades.dark));
    gradient.setColorAt(0.15, toQColor(shades.base));
    gradient.setColorAt(0.25, toQColor(shades.light));
    gradient.setColorAt(0.75, toQColor(shades.light));
    gradient.setColorAt(0.85, toQColor(shades.base));
    gradient.setColorAt(1, toQColor(shades.dark));
    p.setPen(QPen(QBrush(gradient), width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

void drawStitches(PagePainter& pp, const Tembs& design, const std::vector<std::uint32_t>& colours,
    QPoint origin, bool shading)
{
    QPainter& p = pp.painter();
    const double f = pp.f();
    const double k = pp.designFactor();
    std::vector<QPoint> points;
    for (const TGraphObject* block : design.Graphlist()) {
        const TPointList& list = block->PointList();
        if (list.size() < 3) {
            continue; // the last point is not drawn: one segment needs two points before it
        }
        const auto index = static_cast<std::size_t>(std::max(block->Colorindex(), 0));
        std::uint32_t colour
            = (index < colours.size() ? colours[index] : block->Color()) & 0xFFFFFF;
        if (colour == 0xFFFFFF) {
            colour = 0xEEEEEE;
        }
        points.clear();
        points.reserve(list.size() - 1);
        for (std::size_t i = 0; i + 1 < list.size(); ++i) {
            points.emplace_back(deviceCoordinate(k * list[i].X + origin.x()),
                deviceCoordinate(k * list[i].Y + origin.y()));
        }
        if (!shading) {
            p.setPen(hairline(toQColor(colour)));
            p.drawPolyline(points.data(), static_cast<int>(points.size()));
            continue;
        }
        const ThreadShades shades = threadShades(colour);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            if (points[i] != points[i + 1]) {
                drawShadedSegment(p, points[i], points[i + 1], shades, 1.8 * f);
            }
        }
    }
}

void drawMark(PagePainter& pp, TPointF point, QPoint origin, const QColor& colour,
    const QString& label, double labelX, double labelY)
{
    QPainter& p = pp.painter();
    const double f = pp.f();
    const double x = pp.designFactor() * point.X + origin.x();
    const double y = pp.designFactor() * point.Y + origin.y();
    p.setPen(hairline(colour));
    p.drawLine(deviceCoordinate(x), pp.at(80), deviceCoordinate(x), pp.at(720));
    p.drawLine(pp.at(20), deviceCoordinate(y), pp.at(575), deviceCoordinate(y));
    p.setPen(kBlack);
    pp.deviceText(pp.at(labelX), deviceCoordinate(y - 15 * f), label);
    pp.deviceText(deviceCoordinate(x + 5 * f), pp.at(labelY), label);
}

} // namespace

void drawPage(QPainter& painter, Tembs& design, const PageContent& content, PageDevice device)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(QRect(0, 0, painter.device()->width(), painter.device()->height()), Qt::white);

    const PageOptions& options = content.options;
    applySizing(design, options.sizing, options.region, device.unitMm);
    const QPoint origin = designOrigin(options.sizing, options.region, device.f);

    PagePainter pp(painter, device);
    pp.setFont(device.fontSize, kBlack);
    if (options.companyInfo) {
        drawHeader(pp, content.company);
    }
    if (options.designInfo) {
        drawDesignInfo(pp, design, content);
    }
    painter.setPen(hairline(kBlack));
    if (options.border) {
        const PageRect& a = page::kDesignArea;
        painter.drawLine(pp.at(a.left), pp.at(a.top), pp.at(a.right), pp.at(a.top));
    }
    drawTextDescription(pp, content);
    const std::vector<std::uint32_t> colours = threadColours(design, content);
    if (options.colours) {
        drawSwatches(pp, design, colours);
    }
    drawStitches(pp, design, colours, origin, options.shading);
    if (options.beginEnd) {
        pp.setFont(device.fontSize, kBlack);
        drawMark(pp, design.firstpoint(), origin, kRed, QStringLiteral("1"), 24, 82);
        drawMark(pp, design.lastpoint(), origin, kBlue, QStringLiteral("2"), 565, 700);
    }
    painter.restore();
}

PageDevice PageDevice::paper(QSizeF paintPixels, double dpi)
{
    const double f = printerFactor(paintPixels);
    constexpr double kMmPerInch = 25.4;
    return {f, page::kPaperFontSize, dpi > 0 ? f * kMmPerInch / dpi : page::kA4UnitMm};
}

QImage drawPreviewPage(Tembs& design, const PageContent& content, double unitMm)
{
    QImage image(page::kWidth, page::kHeight, QImage::Format_RGB32);
    // 96 dpi whatever the screen, so the preview's 7-point text has the size it has on the
    // page everywhere (about 9 page units).
    constexpr int kDotsPerMetre = 3780;
    image.setDotsPerMeterX(kDotsPerMetre);
    image.setDotsPerMeterY(kDotsPerMetre);
    QPainter painter(&image);
    drawPage(painter, design, content, PageDevice::preview(unitMm));
    return image;
}

} // namespace hoop
