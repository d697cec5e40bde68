#include "reports/PeriodReports.h"

#include "storage/CalendarDate.h"
#include "storage/NumberTexts.h"

namespace qinghe {

namespace {

// A year or month row: its period and the figures of all its records and of its expenses.
struct PeriodFigures {
    std::int32_t period;
    Currency amount;
    std::int32_t count;
    Currency expenseAmount;
    std::int32_t expenseCount;
};

PeriodFigures figuresOf(const YearRow& row)
{
    return {row.YearValue, row.YearAmount, row.YearCount, row.YearExpenseAmount, row.YearExpenseCount};
}

PeriodFigures figuresOf(const MonthRow& row)
{
    return {row.MonthValue, row.MonthAmount, row.MonthCount, row.MonthExpenseAmount, row.MonthExpenseCount};
}

template <typename Table>
std::vector<WorkListItem> workItemsOf(const Table& table, bool withExpenses)
{
    std::vector<WorkListItem> items;
    items.reserve(static_cast<std::size_t>(table.LastIndex + 1));
    for (std::int32_t n = 0; n <= table.LastIndex; ++n) {
        const PeriodFigures figures = figuresOf(table.rows[static_cast<std::size_t>(n)]);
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
    return yearText(month / 100) + zeroPadded(month % 100, 2) + "月";
}

// The year or month report `kind`; the list writes its periods with `periodDigits` digits.
template <typename Table>
ReportPage periodReport(const Table& table, ReportWorkList& Combo4, const PageRequest& request, bool rebuild,
                        ReportKind kind, int periodDigits, std::string (*periodText)(std::int32_t))
{
    if (rebuild || !Combo4.holds(kind, request.sortKey))
        Combo4.fill(kind, periodDigits, request.sortKey, workItemsOf(table, includesExpenses(kind)));
    return ShowReportPage(Combo4.size(), request, [&](std::size_t position) {
        const WorkListItem& item = *Combo4.at(position);
        return ReportEntry{periodText(item.key), {}, item.amount, workListCountText(item.count), std::nullopt};
    });
}

} // namespace

ReportPage BuildYearReport(const SummaryTable<YearRow, kYearRows>& years, ReportWorkList& Combo4,
                           const PageRequest& request, bool withExpenses, bool rebuild)
{
    const ReportKind kind = withExpenses ? ReportKind::YearWithExpenses : ReportKind::Year;
    return periodReport(years, Combo4, request, rebuild, kind, 4, yearText);
}

ReportPage BuildMonthReport(const SummaryTable<MonthRow, kMonthRows>& months, ReportWorkList& Combo4,
                            const PageRequest& request, bool withExpenses, bool rebuild)
{
    const ReportKind kind = withExpenses ? ReportKind::MonthWithExpenses : ReportKind::Month;
    return periodReport(months, Combo4, request, rebuild, kind, 6, monthText);
}

ReportPage BuildDayReport(const DayTable& days, const PageRequest& request, bool withExpenses)
{
    const DayIndexList& list = days.orderedBy(sortColumnOf(request), withExpenses);
    return ShowReportPage(list.size(), request, [&](std::size_t position) {
        const DayItem& item = *list.at(position);
        const DayFigures& figures = item.figures;
        Currency amount = figures.amount;
        std::int32_t count = figures.count;
        if (!withExpenses) {
            amount -= figures.expenseAmount;
            count -= figures.expenseCount;
        }
        return ReportEntry{chineseDateText(item.day), {}, amount, std::to_string(count), std::nullopt};
    });
}

} // namespace qinghe
