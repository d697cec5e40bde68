/*
 * Builds pages of the year, month and day reports. Year and month turn their summary rows into
 * work items, which the shared work list sorts by the requested column before the page reads them.
 * The day report pages the day table's own ordered lists directly. Without expenses, the expense
 * part is subtracted from each row's amount and count.
 */
#include "reports/PeriodReports.h"

#include "storage/CalendarDate.h"
#include "storage/NumberTexts.h"

namespace qinghe {

namespace {

template <typename Table>
std::vector<WorkListItem> workItemsOf(const Table& table, bool withExpenses)
{
    std::vector<WorkListItem> items;
    // One item per summary row from 0 to LastIndex, so a LastIndex of -1 gives an empty list.
    items.reserve(static_cast<std::size_t>(table.LastIndex + 1));
    for (std::int32_t n = 0; n <= table.LastIndex; ++n) {
        const PeriodRow& figures = table.rows[static_cast<std::size_t>(n)];
        if (withExpenses)
            items.push_back({figures.period, figures.amount, figures.count});
        else
            items.push_back({figures.period, figures.amount - figures.expenseAmount, figures.count - figures.expenseCount});
    }
    return items;
}

std::string yearText(std::int32_t year)
{
    return zeroPadded(year, 4) + "年";
}

std::string monthText(std::int32_t month)
{
    // A month key is the year times 100 plus the month: 202503 gives 2025年03月.
    return yearText(month / 100) + zeroPadded(month % 100, 2) + "月";
}

// The year or month report `kind`; the list writes its periods with `periodDigits` digits.
template <typename Table>
ReportPage periodReport(const Table& table, ReportWorkList& workList, const PageRequest& request, bool rebuild,
                        ReportKind kind, int periodDigits, std::string (*periodText)(std::int32_t))
{
    // The list is refilled when asked, or when it was last filled for another kind or another
    // order column, so a page is never read from a list sorted for something else.
    if (rebuild || !workList.holds(kind, request.sortColumn))
        workList.fill(kind, periodDigits, request.sortColumn, workItemsOf(table, includesExpenses(kind)));
    return reportPageOf(workList.size(), request, [&](std::size_t position) {
        const WorkListItem& item = *workList.at(position);
        // The exact amount is passed on; reportPageOf rounds it to the cent.
        return ReportRow{true, periodText(item.key), {}, item.amount, item.count, kWorkListCountDigits, std::nullopt};
    });
}

} // namespace

ReportPage buildYearReport(const SummaryTable<PeriodRow, kYearRows>& years, ReportWorkList& workList,
                           const PageRequest& request, bool withExpenses, bool rebuild)
{
    const ReportKind kind = withExpenses ? ReportKind::YearWithExpenses : ReportKind::Year;
    // Year keys are written with 4 digits and month keys with 6.
    return periodReport(years, workList, request, rebuild, kind, 4, yearText);
}

ReportPage buildMonthReport(const SummaryTable<PeriodRow, kMonthRows>& months, ReportWorkList& workList,
                            const PageRequest& request, bool withExpenses, bool rebuild)
{
    const ReportKind kind = withExpenses ? ReportKind::MonthWithExpenses : ReportKind::Month;
    return periodReport(months, workList, request, rebuild, kind, 6, monthText);
}

ReportPage buildDayReport(const DayTable& days, const PageRequest& request, bool withExpenses)
{
    // The day table keeps one ordered list per column and variant, so no work list is filled and
    // the page reads the list in place.
    const DayIndexList& list = days.orderedBy(sortColumnOf(request), withExpenses);
    return reportPageOf(list.size(), request, [&](std::size_t position) {
        const DayItem& item = *list.at(position);
        const DayFigures& figures = item.figures;
        Currency amount = figures.amount;
        std::int32_t count = figures.count;
        if (!withExpenses) {
            amount -= figures.expenseAmount;
            count -= figures.expenseCount;
        }
        // Zero count digits write the count without padding.
        return ReportRow{true, chineseDateText(item.day), {}, amount, count, 0, std::nullopt};
    });
}

} // namespace qinghe
