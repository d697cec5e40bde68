/*
 * Tests buildIndexOf, which fills a DateIndex's year, month and product tables, its record lists
 * and its day lists from a catalogued ledger in one pass. The call returns a BuildOutcome that
 * says whether the build completed and, if it was refused, why. Each test builds a ledger from
 * catalogue entries and records, then reads table rows by position and list items by their text.
 * Some tests script the platform so the build's yields to the event loop can be counted, or so the
 * run ends in the middle of a build. A refused or stopped build must leave the index as
 * expectEmpty describes.
 */
#include "IndexFixtures.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::buildIndexOf;
using fixtures::builtIndex;
using fixtures::CataloguedLedger;
using fixtures::lastIndexes;
using fixtures::ledgerWith;
using fixtures::pageMaxes;
using fixtures::record;
using fixtures::Scripted;

// Checks the state that an empty, refused or stopped build must leave: all four last indexes at
// -1, meaning no row is in use, every list empty, every report page maximum 0 and no expense
// records.
void expectEmpty(const DateIndex& index)
{
    EXPECT_EQ(lastIndexes(index), (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    for (const RecordIndexList& list : index.RecordLists)
        EXPECT_EQ(list.size(), 0U);
    for (const DayIndexList& list : index.Days.lists)
        EXPECT_EQ(list.size(), 0U);
    EXPECT_EQ(pageMaxes(index), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(index.ExpenseRecordCount, 0);
}

TEST(DateIndexBuildTest, EmptyLedger)
{
    Scripted scripted;
    DateIndex index;
    // A catalogue with one product and no records still counts as a completed build with no
    // refusal.
    const BuildOutcome outcome = buildIndexOf(ledgerWith({{"苹果", 5.0F}}), index, scripted.platform);
    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(outcome.refusal, std::nullopt);
    expectEmpty(index);
}

TEST(DateIndexBuildTest, RowsAreNumberedInTheOrderTheirFirstRecordIsMet)
{
    // The first record met is product 2 in March 2024, so 2024, 202403 and product 2 each take row
    // 0. Their sums cover two records at 3.0, giving 6 yuan, and the 2023 record takes row 1.
    const DateIndex index = builtIndex(ledgerWith({{"苹果", 5.0F}, {"香蕉", 3.0F}},
                                                  {record(2, 2024, 3, 1), record(1, 2023, 12, 31), record(2, 2024, 3, 2)}));
    ASSERT_EQ(index.Years.LastIndex, 1);
    EXPECT_EQ(index.Years.rows[0].period, 2024);
    EXPECT_EQ(index.Years.rows[0].count, 2);
    EXPECT_EQ(index.Years.rows[0].amount, Currency::fromYuan(6));
    EXPECT_EQ(index.Years.rows[1].period, 2023);
    ASSERT_EQ(index.Months.LastIndex, 1);
    EXPECT_EQ(index.Months.rows[0].period, 202403);
    EXPECT_EQ(index.Months.rows[0].count, 2);
    EXPECT_EQ(index.Months.rows[1].period, 202312);
    ASSERT_EQ(index.ProductSums.LastIndex, 1);
    EXPECT_EQ(index.ProductSums.rows[0].product, 2);
    EXPECT_EQ(index.ProductSums.rows[0].count, 2);
    EXPECT_EQ(index.ProductSums.rows[1].product, 1);
    // Three distinct days give LastIndex 2, and the date-ordered day list starts with the earliest
    // day whatever order the records arrived in.
    EXPECT_EQ(index.Days.LastIndex, 2);
    // A day item's payload is the date, a signed amount to two decimals, a four-digit record
    // count, then the signed expense amount and a four-digit expense count: here 5.00 from one
    // record and no expense.
    EXPECT_EQ(index.Days.lists[0].itemText(0), "|20231231+0000000005.000001+0000000000.000000");
    EXPECT_EQ(index.RecordLists[0].itemText(0), "|2023年12月31日0000001");
}

TEST(DateIndexBuildTest, TwoEqualRecordsGiveTwoEqualItemsInEveryRecordList)
{
    // Two records with the same product, day and minute cannot be told apart, yet every list must
    // keep both.
    const DateIndex index = builtIndex(ledgerWith({{"苹果", 5.0F}}, {record(1, 2024, 5, 5, 90), record(1, 2024, 5, 5, 90)}));
    for (const RecordIndexList& list : index.RecordLists) {
        ASSERT_EQ(list.size(), 2U);
        EXPECT_EQ(list.itemText(0), list.itemText(1));
    }
    // This day list puts the day's record count, 0002, before the bar; two records at 5.0 give
    // 10.00.
    EXPECT_EQ(index.Days.lists[2].itemText(0), "0002|20240505+0000000010.000002+0000000000.000000");
}

TEST(DateIndexBuildTest, NegativePriceIsAnExpenseAndZeroPriceASale)
{
    const DateIndex index = builtIndex(ledgerWith({{"进货", -20.0F}, {"赠品", 0.0F}, {"苹果", 12.5F}},
                                                  {record(1, 2024, 1, 1), record(2, 2024, 1, 1), record(3, 2024, 1, 2)}));
    EXPECT_EQ(index.ExpenseRecordCount, 1);
    // This record list puts the price before the bar, and prices sort as numbers, so -20.00 comes
    // first.
    EXPECT_EQ(index.RecordLists[2].itemText(0), "-0000000020.00|2024年01月01日0000001");
    EXPECT_EQ(index.RecordLists[2].itemText(1), "0000000000.00|2024年01月01日0000002");
    EXPECT_EQ(index.RecordLists[2].itemText(2), "0000000012.50|2024年01月02日0000003");
    const PeriodRow& year = index.Years.rows[0];
    // The year amount sums all three records, -20 + 0 + 12.5 = -7.5, while the expense fields take
    // only the -20 record.
    EXPECT_EQ(year.amount, Currency::fromPrice(-7.5F));
    EXPECT_EQ(year.count, 3);
    EXPECT_EQ(year.expenseAmount, Currency::fromYuan(-20));
    EXPECT_EQ(year.expenseCount, 1);
    EXPECT_EQ(index.Months.rows[0].expenseCount, 1);
    // January 1 holds -20 and 0: an amount of -20.00 over 2 records and an expense of -20.00 over
    // 1.
    EXPECT_EQ(index.Days.lists[0].itemText(0), "|20240101-0000000020.000002-0000000020.000001");
    // A day of a price of 0 alone: a sale, nothing in the expense fields.
    const DateIndex zero = builtIndex(ledgerWith({{"赠品", 0.0F}}, {record(1, 2024, 1, 1)}));
    // This day list is ordered by amount and puts the signed amount before the bar, with a plus
    // sign for zero.
    EXPECT_EQ(zero.Days.lists[1].itemText(0), "+0000000000.00|20240101+0000000000.000001+0000000000.000000");
    EXPECT_EQ(zero.Years.rows[0].count, 1);
    EXPECT_EQ(zero.Years.rows[0].expenseCount, 0);
    EXPECT_EQ(zero.ExpenseRecordCount, 0);
}

TEST(DateIndexBuildTest, DaySumsAreExactAsTheMonthSums)
{
    // 1234567.75 is exact as a float, but a single-precision sum of five of them has no room for
    // the quarters; the day, like the month, keeps them.
    const std::vector<LedgerRecord> records(7, record(1, 2024, 6, 1));
    const DateIndex index = builtIndex(ledgerWith({{"大件", 1234567.75F}}, records));
    // Seven records at 1234567.75 sum to exactly 8641974.25, and the day item shows the same
    // amount with a count of 0007.
    EXPECT_EQ(index.Months.rows[0].amount.fixed2(), "8641974.25");
    EXPECT_EQ(index.Days.lists[0].itemText(0), "|20240601+0008641974.250007+0000000000.000000");
}

TEST(DateIndexBuildTest, ReportPagesFollowTheLastRows)
{
    std::vector<LedgerRecord> records;
    for (int day = 1; day <= 31; ++day)
        records.push_back(record(1, 2024, 1, static_cast<unsigned>(day)));
    const DateIndex index = builtIndex(ledgerWith({{"苹果", 1.0F}}, records));
    // 31 days in one month give LastIndex 30. At thirty rows a page, the day report's last page is
    // 1, while the single year, month and product stay on page 0.
    EXPECT_EQ(index.Days.LastIndex, 30);
    EXPECT_EQ(pageMaxes(index), (std::array<std::int32_t, 4>{0, 0, 1, 0}));
}

std::vector<LedgerRecord> consecutiveDays(int count)
{
    std::vector<LedgerRecord> records;
    // Each record is made directly from a day number counting on from 1 January 2000, so every
    // record falls on a new day.
    const DayNumber first = dayFromCivil(2000, 1, 1);
    for (int i = 0; i < count; ++i)
        records.push_back({1, 0, static_cast<double>(first + i)});
    return records;
}

std::vector<LedgerRecord> newYears(int count)
{
    std::vector<LedgerRecord> records;
    for (int year = 2000; year < 2000 + count; ++year)
        records.push_back(record(1, year, 1, 1));
    return records;
}

TEST(DateIndexBuildTest, RefusesALedgerBeyondACapacityAndStaysEmpty)
{
    struct Case {
        const char* what;
        std::vector<LedgerRecord> records;
        std::optional<std::string> refusal;
    };
    // Each capacity is tried at its limit, which must load, and one past it, which must be refused
    // with that limit's text. A record on the deletion-mark day, or one with product 0, is refused
    // as damaged data.
    const Case cases[] = {
        {"50 years", newYears(50), std::nullopt},
        {"51 years", newYears(51), "数据超出容量：不同年份超过50个，无法载入"},
        {"18260 days", consecutiveDays(18260), std::nullopt},
        {"18261 days", consecutiveDays(18261), "数据超出容量：不同日期超过18260天，无法载入"},
        {"9999 on a day", std::vector<LedgerRecord>(9999, record(1, 2024, 1, 1)), std::nullopt},
        {"10000 on a day", std::vector<LedgerRecord>(10000, record(1, 2024, 1, 1)), "数据超出容量：同一天的记录超过9999条，无法载入"},
        {"1000000 records", std::vector<LedgerRecord>(1000000, record(1, 2024, 1, 1)), "数据超出容量：记录超过999999条，无法载入"},
        {"deleted mark", {record(1, 2024, 1, 1), {1, 0, static_cast<double>(kDeletionMarkDay)}}, "数据损坏"},
        {"product 0", {record(0, 2024, 1, 1)}, "数据损坏"},
    };
    for (const Case& c : cases) {
        Scripted scripted;
        DateIndex index;
        const BuildOutcome outcome = buildIndexOf(ledgerWith({{"苹果", 1.0F}}, c.records), index, scripted.platform);
        EXPECT_EQ(outcome.refusal, c.refusal) << c.what;
        EXPECT_EQ(outcome.completed, !c.refusal) << c.what;
        // The deleted-mark case has a good record first, so a refusal must also clear whatever the
        // build had already filled.
        if (c.refusal)
            expectEmpty(index);
    }
}

// How many times a build lets events run when each reading of the steady clock moves it on by
// `step` milliseconds.
int yieldsOfBuild(const CataloguedLedger& ledger, std::int64_t step)
{
    Scripted scripted;
    int yields = 0;
    // Counts each time the build hands control to the event loop.
    scripted.world.runQueuedEvents = [&] { ++yields; };
    // Each reading of the steady clock moves it on by this many milliseconds, so a step of 0
    // freezes time.
    scripted.world.steadyStep = step;
    DateIndex index;
    EXPECT_TRUE(buildIndexOf(ledger, index, scripted.platform).completed) << step;
    return yields;
}

TEST(DateIndexBuildTest, LetsEventsRunAfterTheFirstRecordAndThenAboutEveryTenMilliseconds)
{
    const CataloguedLedger ledger = ledgerWith({{"苹果", 1.0F}}, std::vector<LedgerRecord>(1000, record(1, 2024, 1, 1)));
    // With the clock frozen, the only yield is the one after the first record.
    EXPECT_EQ(yieldsOfBuild(ledger, 0), 1);
    const int movingClockYields = yieldsOfBuild(ledger, 4);
    // At 4 ms a reading, 1000 records must yield more than once but far fewer times than once per
    // record.
    EXPECT_GT(movingClockYields, 1);
    EXPECT_LT(movingClockYields, 100);
}

TEST(DateIndexBuildTest, StopsWhenTheRunEndsWhileEventsRun)
{
    Scripted scripted;
    int yields = 0;
    scripted.world.runQueuedEvents = [&] {
        ++yields;
        // The process ends from inside the event loop, which the build must notice when its yield
        // returns.
        scripted.platform.endProcess();
    };
    DateIndex index;
    const CataloguedLedger ledger = ledgerWith({{"苹果", 1.0F}}, {record(1, 2024, 1, 1), record(1, 2024, 1, 2)});
    const BuildOutcome outcome = buildIndexOf(ledger, index, scripted.platform);
    // A stop is neither a completion nor a refusal.
    EXPECT_FALSE(outcome.completed);
    EXPECT_EQ(outcome.refusal, std::nullopt);
    EXPECT_EQ(yields, 1);
    // A stop in the middle of a build still leaves the index empty rather than holding the first
    // record.
    expectEmpty(index);
}

} // namespace
} // namespace qinghe
