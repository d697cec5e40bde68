/*
 * Builds a printable snapshot of the report on screen. currentReport supplies the kind and its
 * rows, and these are paired with the window title, the print day, the ledger totals and the
 * kind's column headers. The result is nullopt when there is no current report.
 */
#include "session/ReportPrintout.h"

#include "ledger/TotalsLine.h"
#include "reports/WholeReport.h"
#include "session/CurrentReport.h"
#include "session/DataExport.h"

namespace qinghe {

namespace {

constexpr std::string_view kPrintedOnCaption = "打印日期：";

} // namespace

std::optional<ReportPrintout> reportPrintout(Session& session)
{
    const std::optional<CurrentReport> report = currentReport(session);
    if (!report)
        return std::nullopt;
    const Ledger& ledger = session.ledger;
    const DayNumber today = session.platform.now().day;
    ReportPrintout printout{
        .documentName = outputName(captionOf(report->kind), today),
        .title = session.access.WindowTitle,
        .kindCaption = std::string(captionOf(report->kind)),
        .printedOn = std::string(kPrintedOnCaption) + isoDateText(today),
        .totals = totalsLine(ledger.IncomeTotal, ledger.ExpenseTotal, ledger.LiveCount(), session.index.ExpenseRecordCount).captions,
        .headers = reportColumnHeaders(report->kind),
        .rows = {},
    };
    // Each report row becomes three text cells: its full period with product names unshortened,
    // its amount text and its count text.
    printout.rows.reserve(report->rows.size());
    for (const ReportRow& row : report->rows)
        printout.rows.push_back({fullPeriodOf(row), row.amountText(), row.countText()});
    return printout;
}

} // namespace qinghe
