#pragma once

#include "index/DateIndex.h"
#include "reports/ReportRows.h"
#include "reports/ReportWorkList.h"

namespace qinghe {

// The period reports: one row per year, month or day that holds records, with its amount and its
// number of records. Without expenses a row counts only the records priced zero or more.
//
// The year and month reports sort their summary rows into the work list when `rebuild` is set,
// and otherwise page through the list as it stands.
ReportPage buildYearReport(const SummaryTable<PeriodRow, kYearRows>& years, ReportWorkList& workList,
                           const PageRequest& request, bool withExpenses, bool rebuild);
ReportPage buildMonthReport(const SummaryTable<PeriodRow, kMonthRows>& months, ReportWorkList& workList,
                            const PageRequest& request, bool withExpenses, bool rebuild);

// The day report reads the day list of its order column and variant, which is kept sorted by the
// figures the report shows as records come and go.
ReportPage buildDayReport(const DayTable& days, const PageRequest& request, bool withExpenses);

} // namespace qinghe
