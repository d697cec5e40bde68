/*
 * Checks the year, month and day reports built from a DateIndex. Each test builds an index from a
 * small ledger, asks for a page with a PageRequest, and compares the rows rendered as "period
 * amount count" text. The flag after the request chooses whether expense records count. For year
 * and month reports a last flag set to true sorts the shared ReportWorkList again; false reads the
 * list as it stands when it already holds that kind and column. The day report takes no work list
 * and no such flag. The tests fix the order by amount, count and calendar, the padded counts, and
 * how added or removed records move a day.
 */
#include "reports/PeriodReports.h"

#include "IndexFixtures.h"
#include "ReportFixtures.h"
#include "index/IndexAddition.h"
#include "index/IndexRemoval.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::builtIndex;
using fixtures::ledgerWith;
using fixtures::periodsOf;
using fixtures::record;
using fixtures::rowsOf;
using Rows = std::vector<std::string>;

// PageRequest is sort column, descending, page: column 1 is the amount and column 2 the count,
// while {} gives column 0, which is calendar order, ascending, first page.
constexpr PageRequest kByAmount{1, false, 0};
constexpr PageRequest kByAmountDescending{1, true, 0};

TEST(PeriodReportsTest, YearOfExpensesOnlyIsEmptyWithoutExpensesAndALossWithThem)
{
    // Two expense records of -20 in one year.
    const DateIndex index = builtIndex(ledgerWith({{"房租", -20.0F}}, {record(1, 2023, 1, 5), record(1, 2023, 7, 9)}));
    ReportWorkList workList;
    // Without expenses the year still gets a row, showing 0.00 and a count of zero, instead of
    // disappearing.
    EXPECT_EQ(rowsOf(buildYearReport(index.Years, workList, {}, false, true)), Rows{"2023年 0.00 000000"});
    EXPECT_EQ(rowsOf(buildYearReport(index.Years, workList, {}, true, true)), Rows{"2023年 -40.00 000002"});
    // The work list keeps the year key, a sign, a zero-padded amount and a six-digit count; with
    // column 0 there is nothing before the bar.
    EXPECT_EQ(workList.itemText(0), "|2023-00000000000040.00000002");
}

TEST(PeriodReportsTest, LossesOrderBelowZeroTheBiggerLower)
{
    // Net per year: 2021 +10, 2022 -5, 2023 -10, 2024 +3.
    const DateIndex index = builtIndex(ledgerWith({{"收入", 1.0F}, {"支出", -5.0F}},
                                                  {record(1, 2024, 1, 1), record(1, 2024, 1, 1), record(1, 2024, 1, 1),
                                                   record(2, 2023, 1, 1), record(2, 2023, 1, 1), record(2, 2022, 1, 1),
                                                   record(1, 2021, 1, 1), record(1, 2021, 1, 1), record(1, 2021, 1, 1),
                                                   record(1, 2021, 1, 1), record(1, 2021, 1, 1), record(1, 2021, 1, 1),
                                                   record(1, 2021, 1, 1), record(1, 2021, 1, 1), record(1, 2021, 1, 1),
                                                   record(1, 2021, 1, 1)}));
    ReportWorkList workList;
    // Ascending by amount: 2023 at -10 lies below 2022 at -5, then 2024 at +3 and 2021 at +10.
    EXPECT_EQ(periodsOf(buildYearReport(index.Years, workList, kByAmount, true, true)),
              (Rows{"2023年", "2022年", "2024年", "2021年"}));
    // With the last flag false the list sorted by the call above is reused; descending reads that
    // same list from its far end, so no new sort is needed.
    EXPECT_EQ(periodsOf(buildYearReport(index.Years, workList, kByAmountDescending, true, false)),
              (Rows{"2021年", "2024年", "2022年", "2023年"}));
    // Without expenses the losses are no part of the amounts: 2022 and 2023 show 0.00.
    EXPECT_EQ(rowsOf(buildYearReport(index.Years, workList, kByAmount, false, true)),
              (Rows{"2022年 0.00 000000", "2023年 0.00 000000", "2024年 3.00 000003", "2021年 10.00 000010"}));
}

TEST(PeriodReportsTest, EqualAmountsFollowTheCalendarEitherWay)
{
    // February makes 5 from one record, January 10 from two on the 9th, and March 10 from two
    // days, so January and March tie on both amount and count.
    const DateIndex index = builtIndex(ledgerWith(
        {{"苹果", 5.0F}}, {record(1, 2024, 3, 1), record(1, 2024, 3, 2), record(1, 2024, 2, 1), record(1, 2024, 1, 9), record(1, 2024, 1, 9)}));
    ReportWorkList workList;
    EXPECT_EQ(periodsOf(buildMonthReport(index.Months, workList, kByAmount, false, true)),
              (Rows{"2024年02月", "2024年01月", "2024年03月"}));
    EXPECT_EQ(periodsOf(buildMonthReport(index.Months, workList, kByAmountDescending, false, true)),
              (Rows{"2024年03月", "2024年01月", "2024年02月"}));
    // By count, February has one record while January and March have two each; the tie is settled
    // by the calendar.
    EXPECT_EQ(periodsOf(buildMonthReport(index.Months, workList, {2, false, 0}, false, true)),
              (Rows{"2024年02月", "2024年01月", "2024年03月"}));
}

TEST(PeriodReportsTest, DayCountIsPlainWhereTheMonthCountHasSixDigits)
{
    // Five records of 2.5 on one day: both reports show 12.50, but only the month pads its count
    // to six digits.
    const DateIndex index = builtIndex(ledgerWith({{"苹果", 2.5F}}, std::vector(5, record(1, 2023, 5, 7))));
    ReportWorkList workList;
    EXPECT_EQ(rowsOf(buildDayReport(index.Days, {}, false)), Rows{"2023年05月07日 12.50 5"});
    EXPECT_EQ(rowsOf(buildMonthReport(index.Months, workList, {}, false, true)), Rows{"2023年05月 12.50 000005"});
}

// 2024-05-01 takes an income of 100 and an expense of -30; the days around it net 50 and 80.
DateIndex dayOfIncomeAndExpense()
{
    // The first argument of record() is the product slot, so slots 1 and 2 put the income and the
    // expense on May 1, while slots 3 and 4 fall on May 2 and May 3.
    return builtIndex(ledgerWith({{"收入", 100.0F}, {"支出", -30.0F}, {"小件", 50.0F}, {"中件", 80.0F}},
                                 {record(1, 2024, 5, 1), record(2, 2024, 5, 1), record(3, 2024, 5, 2), record(4, 2024, 5, 3)}));
}

TEST(PeriodReportsTest, DayOfIncomeAndExpenseIsPlacedByTheFiguresEachVariantShows)
{
    const DateIndex index = dayOfIncomeAndExpense();
    struct Case {
        PageRequest request;
        bool withExpenses;
        Rows rows;
    };
    // With expenses May 1 nets 70 over two records, which puts it between 50 and 80 by amount and
    // last by count; without them it is 100 over one record, and the one-record days keep calendar
    // order.
    const Case cases[] = {
        {{}, false, {"2024年05月01日 100.00 1", "2024年05月02日 50.00 1", "2024年05月03日 80.00 1"}},
        {{}, true, {"2024年05月01日 70.00 2", "2024年05月02日 50.00 1", "2024年05月03日 80.00 1"}},
        // Without expenses the day shows its income and stands by it, not by its net.
        {kByAmount, false, {"2024年05月02日 50.00 1", "2024年05月03日 80.00 1", "2024年05月01日 100.00 1"}},
        {kByAmount, true, {"2024年05月02日 50.00 1", "2024年05月01日 70.00 2", "2024年05月03日 80.00 1"}},
        {kByAmountDescending, false, {"2024年05月01日 100.00 1", "2024年05月03日 80.00 1", "2024年05月02日 50.00 1"}},
        {kByAmountDescending, true, {"2024年05月03日 80.00 1", "2024年05月01日 70.00 2", "2024年05月02日 50.00 1"}},
        {{2, false, 0}, false, {"2024年05月01日 100.00 1", "2024年05月02日 50.00 1", "2024年05月03日 80.00 1"}},
        {{2, false, 0}, true, {"2024年05月02日 50.00 1", "2024年05月03日 80.00 1", "2024年05月01日 70.00 2"}},
    };
    // The message streams column, direction and flag so a failing case can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(rowsOf(buildDayReport(index.Days, c.request, c.withExpenses)), c.rows)
            << "order " << c.request.sortColumn << (c.request.descending ? " descending" : "") << (c.withExpenses ? " with expenses" : "");
}

TEST(PeriodReportsTest, DayThatGetsOrLosesRecordsMovesToItsPlace)
{
    auto ledger = ledgerWith({{"收入", 100.0F}, {"支出", -30.0F}, {"小件", 50.0F}, {"中件", 80.0F}},
                             {record(1, 2024, 5, 1), record(2, 2024, 5, 1), record(3, 2024, 5, 2), record(4, 2024, 5, 3)});
    // The index is built once and then changed in place by addRecordToIndex and
    // removeRecordFromIndex; the reports must follow without a rebuild.
    DateIndex index = builtIndex(ledger);
    // Two more of 50 on 2024-05-02 make it the largest day, with the most records.
    for (int i = 0; i < 2; ++i)
        addRecordToIndex(index, ledger.products, recordItemOf(record(3, 2024, 5, 2)));
    // May 2 now holds 150 over three records and moves from first to last by amount.
    EXPECT_EQ(rowsOf(buildDayReport(index.Days, kByAmount, true)),
              (Rows{"2024年05月01日 70.00 2", "2024年05月03日 80.00 1", "2024年05月02日 150.00 3"}));
    EXPECT_EQ(periodsOf(buildDayReport(index.Days, {2, false, 0}, true)),
              (Rows{"2024年05月03日", "2024年05月01日", "2024年05月02日"}));
    // Without its expense 2024-05-01 is a day of 100.00 and one record.
    removeRecordFromIndex(index, ledger.products, recordItemOf(record(2, 2024, 5, 1)));
    // Removing the -30 record lifts May 1 to 100, past May 3 at 80; by count it ties with May 3 at
    // one and comes before it by date.
    EXPECT_EQ(rowsOf(buildDayReport(index.Days, kByAmount, true)),
              (Rows{"2024年05月03日 80.00 1", "2024年05月01日 100.00 1", "2024年05月02日 150.00 3"}));
    EXPECT_EQ(periodsOf(buildDayReport(index.Days, {2, false, 0}, true)),
              (Rows{"2024年05月01日", "2024年05月03日", "2024年05月02日"}));
}

TEST(PeriodReportsTest, PagingReadsTheWorkListWithoutSortingAgain)
{
    auto ledger = ledgerWith({{"苹果", 5.0F}}, {record(1, 2023, 1, 1)});
    DateIndex index = builtIndex(ledger);
    ReportWorkList workList;
    // The first call sorts the list for Year, column 0. After a 2024 record is added, a call with
    // the last flag false reads the old list and shows only 2023; a call with true sorts again and
    // shows 2024.
    buildYearReport(index.Years, workList, {}, false, true);
    addRecordToIndex(index, ledger.products, recordItemOf(record(1, 2024, 1, 1)));
    EXPECT_EQ(periodsOf(buildYearReport(index.Years, workList, {}, false, false)), Rows{"2023年"});
    EXPECT_EQ(periodsOf(buildYearReport(index.Years, workList, {}, false, true)), (Rows{"2023年", "2024年"}));
    // A list sorted for the other variant is no page of this one.
    EXPECT_EQ(rowsOf(buildYearReport(index.Years, workList, {}, true, false)), (Rows{"2023年 5.00 000001", "2024年 5.00 000001"}));
    EXPECT_TRUE(workList.holds(ReportKind::YearWithExpenses, 0));
}

} // namespace
} // namespace qinghe
