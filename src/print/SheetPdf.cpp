/*
 * Draws the sheet into a PDF held in memory and passes the finished bytes to saveFile. Each
 * failure before that call returns without touching `path`.
 */
#include "print/SheetPdf.h"

#include "model/SaveFile.h"
#include "print/PrintPage.h"
#include "text/Messages.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace hoop {

Status writeSheetPdf(
    Tembs& design, const PageContent& content, const SheetFormat& format, const std::string& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // This scope destroys the painter, then the writer, so neither can still write to the
        // buffer when its bytes are saved.
        QPdfWriter writer(&buffer);
        writer.setResolution(format.resolution);
        QPageLayout layout = format.layout;
        // The page grid is upright, so a landscape layout from the caller is turned.
        layout.setOrientation(QPageLayout::Portrait);
        if (!writer.setPageLayout(layout)) {
            return Status::error(Status::Code::BadData, msg("the paper size cannot be used"));
        }
        writer.setCreator(QStringLiteral("Hoopscope"));
        writer.setTitle(format.title);
        QPainter painter;
        if (!painter.begin(&writer)) {
            return Status::error(Status::Code::WriteFailed,
                msg("cannot write %1: %2", {path, msg("the PDF could not be started")}));
        }
        // Pixels inside the margins at the writer's resolution: A4 without margins at 600 dpi
        // gives about 4960 x 7016.
        const QRect paint = writer.pageLayout().paintRectPixels(writer.resolution());
        drawPage(painter, design, content, PageDevice::paper(paint.size(), writer.resolution()));
        if (!painter.end()) {
            return Status::error(Status::Code::WriteFailed,
                msg("cannot write %1: %2", {path, msg("the PDF could not be finished")}));
        }
    }
    return saveFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace hoop
