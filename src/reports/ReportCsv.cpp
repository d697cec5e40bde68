#include "reports/ReportCsv.h"

#include "reports/WholeReport.h"
#include "storage/CsvText.h"

namespace qinghe {

namespace {

constexpr std::string_view kExportDayCaption = "导出日期";

} // namespace

std::string reportCsv(ReportKind kind, const std::vector<ReportRow>& rows, DayNumber exportDay)
{
    CsvText csv;
    csv.addLine({csvTextCell(captionOf(kind)), std::string(kExportDayCaption), isoDateText(exportDay)});
    std::vector<std::string> headers;
    for (const std::string_view header : reportColumnHeaders(kind))
        headers.emplace_back(header);
    csv.addLine(headers);
    for (const ReportRow& row : rows)
        // The count without the leading zeros of the year, month and product reports.
        csv.addLine({csvTextCell(fullPeriodOf(row)), row.amountText(), std::to_string(row.count)});
    return csv.bytes();
}

} // namespace qinghe
