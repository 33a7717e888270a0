// Printing the design sheet on a printer: a CUPS printer, or "Print to file (PDF)".
#pragma once

#include "model/Status.h"
#include "print/PageContent.h"

class QPrinter;

namespace hoop {

class Tembs;

// Prints one portrait page. The page factor comes from the printer's paint rectangle at its
// resolution. A printer that prints to a PDF file gets the file through writeSheetPdf, so a
// failed write leaves the file that was there. A printer that cannot be started or reports an
// error gives a Status that says so.
Status printSheet(QPrinter& printer, Tembs& design, const PageContent& content);

} // namespace hoop
