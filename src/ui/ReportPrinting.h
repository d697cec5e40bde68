#pragma once

#include "session/ReportPrintout.h"

class QPrinter;
class QWidget;

namespace qinghe {

// Prints the report through the standard print dialog after a preview; where no printer is
// installed the dialog writes a PDF file.
void printReport(QWidget* owner, const ReportPrintout& printout);

// Lays the printout out on the printer's pages: the title, the kind and day, the totals line, and
// the table, whose header row repeats on every page; the pages are numbered at the foot.
void renderPrintout(QPrinter& printer, const ReportPrintout& printout);

} // namespace qinghe
