// The design sheet as a one-page PDF file, with or without a display: `hoop print` and the
// print window's "print to file" write it this way. The PDF is made in memory and written
// through SaveFile, so a full disk never leaves a half-written sheet in place of a good one.
#pragma once

#include "model/Status.h"
#include "print/PageContent.h"

#include <QPageLayout>
#include <QString>

#include <string>

namespace hoop {

class Tembs;

struct SheetFormat
{
    // Portrait A4 without margins unless the caller says otherwise (a printer's own layout).
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    int resolution = 600; // dots per inch of the drawing
    QString title; // the document title shown by PDF viewers

    // Millimetres of paper per page unit on this paper (see pageUnitMm).
    double unitMm() const { return pageUnitMm(layout.paintRect(QPageLayout::Millimeter).size()); }
};

// Draws the sheet (drawPage, on paper) into a PDF and writes it to `path`. On failure the
// Status says why and the file at `path` is as it was.
Status writeSheetPdf(
    Tembs& design, const PageContent& content, const SheetFormat& format, const std::string& path);

} // namespace hoop
