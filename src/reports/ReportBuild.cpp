#include "reports/ReportBuild.h"

#include "reports/PeriodReports.h"
#include "reports/ProductReport.h"

namespace qinghe {

ReportPage buildReport(ReportKind kind, const DateIndex& index, const Catalogue& products, ReportWorkList& Combo4,
                       const PageRequest& request, bool rebuild)
{
    const bool withExpenses = includesExpenses(kind);
    switch (familyOf(kind)) {
    case ReportFamily::Year: return BuildYearReport(index.Years, Combo4, request, withExpenses, rebuild);
    case ReportFamily::Month: return BuildMonthReport(index.Months, Combo4, request, withExpenses, rebuild);
    case ReportFamily::Day: return BuildDayReport(index.Days, request, withExpenses);
    case ReportFamily::Product: break;
    }
    return BuildProductReport(index.ProductSums, products, Combo4, request, rebuild);
}

} // namespace qinghe
