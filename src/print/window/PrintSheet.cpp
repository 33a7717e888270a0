/*
 * Sends the sheet out by one of two routes. A printer set to PDF with a file name has its layout,
 * resolution and title copied into a SheetFormat for writeSheetPdf; otherwise a QPainter draws
 * straight on the printer. Both routes take the same design and content.
 */
#include "print/window/PrintSheet.h"

#include "print/PrintPage.h"
#include "print/SheetPdf.h"
#include "text/Messages.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

namespace hoop {

Status printSheet(QPrinter& printer, Tembs& design, const PageContent& content)
{
    // Set again here because the print dialog may have changed the orientation since the caller
    // set it.
    printer.setPageOrientation(QPageLayout::Portrait);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        SheetFormat format;
        format.layout = printer.pageLayout();
        format.resolution = printer.resolution();
        format.title = printer.docName();
        return writeSheetPdf(
            design, content, format, QFile::encodeName(printer.outputFileName()).toStdString());
    }
    const std::string name = printer.printerName().toStdString();
    QPainter painter;
    if (!painter.begin(&printer)) {
        return Status::error(
            Status::Code::WriteFailed, msg("the printer %1 could not be started", {name}));
    }
    // The paintable area in device pixels at this printer's resolution, so the page is fitted
    // inside the margins.
    const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    drawPage(painter, design, content, PageDevice::paper(paint.size(), printer.resolution()));
    // end() has to run before the state is read, since finishing the job can itself fail.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return Status::error(
            Status::Code::WriteFailed, msg("the printer %1 reported an error", {name}));
    }
    return Status::ok();
}

} // namespace hoop
