// Designs, pictures and PDF read-backs for the sheet's tests. PDFs are checked with poppler's
// tools (pdfinfo, pdftoppm, pdftotext; Debian package poppler-utils, see scripts/setup.sh).
#pragma once

#include "DstBuilder.h" // tests/support
#include "model/Tembs.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>

namespace hoop::test {

// A design whose stitches go right along `w` and then down `h` DST units (0.1 mm), from the
// start, in steps of at most 100, in `colours` colour sections (the same path again for each).
inline DstBuilder spanning(int w, int h, int colours = 1)
{
    DstBuilder dst;
    for (int c = 0; c < colours; ++c) {
        if (c > 0) {
            dst.colorChange();
        }
        dst.stitch(0, 0);
        for (int done = 0; done < w; done += 100) {
            dst.stitch(std::min(100, w - done), 0);
        }
        for (int done = 0; done < h; done += 100) {
            dst.stitch(0, -std::min(100, h - done));
        }
        if (c + 1 < colours) {
            // Back to the start for the next section.
            for (int done = 0; done < h; done += 100) {
                dst.jump(0, std::min(100, h - done));
            }
            for (int done = 0; done < w; done += 100) {
                dst.jump(-std::min(100, w - done), 0);
            }
        }
    }
    dst.stitch(0, 0);
    return dst;
}

inline std::unique_ptr<Tembs> designOf(const DstBuilder& dst, const std::string& name = "Sheet")
{
    auto design = std::make_unique<Tembs>();
    const std::vector<std::uint8_t> bytes = dst.file();
    if (!design->loadfromdata(bytes, name)) {
        return nullptr;
    }
    return design;
}

// A colour-sequence file giving colour index i the colour colours[i] (red in the low byte).
inline QByteArray hsqBytes(const std::vector<std::uint32_t>& colours)
{
    QByteArray out("HSQ\0\0", 5);
    out.append(static_cast<char>(colours.size() & 0xFF));
    out.append(static_cast<char>((colours.size() >> 8) & 0xFF));
    for (std::uint32_t c : colours) {
        QByteArray record(80, '\0');
        record[0] = 7;
        record.replace(1, 7, "Default");
        for (int i = 0; i < 4; ++i) {
            record[44 + i] = static_cast<char>((c >> (8 * i)) & 0xFF);
        }
        out.append(record);
    }
    return out;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A Windows colour value (red in the low byte) as a QColor.
inline QColor qcolor(std::uint32_t c)
{
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

inline bool near(const QColor& a, const QColor& b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Whether any pixel of `area` (clipped to the image) satisfies `test`.
inline bool anyPixel(const QImage& image, QRect area, const std::function<bool(QColor)>& test)
{
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixelColor(x, y))) {
                return true;
            }
        }
    }
    return false;
}

// The smallest rectangle holding every pixel of `area` that satisfies `test`; null for none.
inline QRect boundsOf(const QImage& image, QRect area, const std::function<bool(QColor)>& test)
{
    area = area.intersected(image.rect());
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixelColor(x, y))) {
                bounds = bounds.united(QRect(x, y, 1, 1));
            }
        }
    }
    return bounds;
}

inline bool isColour(QColor c, const QColor& wanted)
{
    return near(c, wanted);
}

struct ToolRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QString& program, const QStringList& args)
{
    QProcess process;
    process.start(program, args);
    ToolRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        run.err = "did not finish: " + process.errorString().toUtf8();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The number of pages pdfinfo reports; -1 when it cannot read the file.
inline int pdfPageCount(const QString& pdf)
{
    const ToolRun run = runTool(QStringLiteral("pdfinfo"), {pdf});
    const auto match
        = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(run.out));
    return run.exitCode == 0 && match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The first page as pdftoppm draws it at `dpi`, without smoothing (so thin lines keep their
// colour); null when it cannot.
inline QImage renderPdf(const QString& pdf, int dpi)
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const ToolRun run = runTool(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"), QStringLiteral("no"),
            QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-png"),
            QStringLiteral("-singlefile"), pdf, prefix});
    return run.exitCode == 0 ? QImage(prefix + QStringLiteral(".png")) : QImage();
}

// The text of the PDF as pdftotext reads it.
inline QString pdfText(const QString& pdf)
{
    return QString::fromUtf8(runTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).out);
}

} // namespace hoop::test
