#include "reports/ReportCsv.h"

#include "reports/WholeReport.h"
#include "storage/CsvText.h"

namespace qinghe {

namespace {

constexpr std::string_view kExportDayCaption = "导出日期";

// The shown count without the leading zeros of the year, month and product reports.
std::string plainCount(const std::string& shown)
{
    const std::size_t firstDigit = shown.find_first_not_of('0');
    return firstDigit == std::string::npos ? "0" : shown.substr(firstDigit);
}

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
        csv.addLine({csvTextCell(fullPeriodOf(row)), row.amount, plainCount(row.count)});
    return csv.bytes();
}

} // namespace qinghe
