/*
 * Sends a report request to the builder of its family, with the expenses flag taken from the kind.
 */
#include "reports/ReportBuild.h"

#include "reports/PeriodReports.h"
#include "reports/ProductReport.h"

namespace qinghe {

ReportPage buildReport(ReportKind kind, const DateIndex& index, const Catalogue& products, ReportWorkList& workList,
                       const PageRequest& request, bool rebuild)
{
    const bool withExpenses = includesExpenses(kind);
    switch (familyOf(kind)) {
    case ReportFamily::Year: return buildYearReport(index.Years, workList, request, withExpenses, rebuild);
    case ReportFamily::Month: return buildMonthReport(index.Months, workList, request, withExpenses, rebuild);
    case ReportFamily::Day: return buildDayReport(index.Days, request, withExpenses);
    // Product leaves the switch and is built after it, so every path returns a page.
    case ReportFamily::Product: break;
    }
    return buildProductReport(index.ProductSums, products, workList, request, rebuild);
}

} // namespace qinghe
