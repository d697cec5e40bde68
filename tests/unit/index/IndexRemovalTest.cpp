/*
 * Tests removeRecordFromIndex, which takes one record's item out of a built DateIndex in place.
 * The result is checked against a fresh build of the ledger without that record. Row tables are
 * compared as sorted tuples, because removal fills an emptied row with the table's last row, so
 * rows end in a different order than a build would give. Record and day lists are compared item by
 * item, since they stay sorted. Further tests check that row move and the page counts, how a day
 * moves within each day list as its figures change, and that day sums lose the exact price.
 */
#include "index/IndexAddition.h"
#include "index/IndexRemoval.h"

#include "IndexFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace qinghe {
namespace {

using namespace fixtures;

// The rows in use of a table, in value order: a deletion moves rows about, a build does not.
std::vector<std::tuple<int, std::int64_t, int, std::int64_t, int>> yearRowsOf(const DateIndex& index)
{
    std::vector<std::tuple<int, std::int64_t, int, std::int64_t, int>> rows;
    for (std::int32_t n = 0; n <= index.Years.LastIndex; ++n) {
        const PeriodRow& row = index.Years.rows[static_cast<std::size_t>(n)];
        // Money is compared in ten-thousandths, so two tables agree only when their sums agree
        // exactly.
        rows.emplace_back(row.period, row.amount.tenThousandths(), row.count, row.expenseAmount.tenThousandths(),
                          row.expenseCount);
    }
    // Sorting by period first puts both tables in the same order however their rows were placed.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<std::tuple<int, std::int64_t, int, std::int64_t, int>> monthRowsOf(const DateIndex& index)
{
    std::vector<std::tuple<int, std::int64_t, int, std::int64_t, int>> rows;
    for (std::int32_t n = 0; n <= index.Months.LastIndex; ++n) {
        const PeriodRow& row = index.Months.rows[static_cast<std::size_t>(n)];
        rows.emplace_back(row.period, row.amount.tenThousandths(), row.count,
                          row.expenseAmount.tenThousandths(), row.expenseCount);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<std::tuple<int, std::int64_t, int>> productRowsOf(const DateIndex& index)
{
    // Product rows carry no expense fields, only the product number, amount and count.
    std::vector<std::tuple<int, std::int64_t, int>> rows;
    for (std::int32_t n = 0; n <= index.ProductSums.LastIndex; ++n) {
        const ProductRow& row = index.ProductSums.rows[static_cast<std::size_t>(n)];
        rows.emplace_back(row.product, row.amount.tenThousandths(), row.count);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(IndexRemovalTest, RemovingAnyOneRecordLeavesWhatABuildOfTheOthersGives)
{
    // Two alike records, an expense, a price of zero, and records alone in their year, month,
    // product or day.
    const CataloguedLedger ledger =
        ledgerWith({{"香蕉", 3.0F}, {"苹果", 5.25F}, {"进货", -20.0F}, {"赠品", 0.0F}},
                   {record(2, 2024, 3, 1, 600), record(1, 2023, 12, 31), record(3, 2024, 3, 2), record(2, 2024, 3, 1, 600),
                    record(4, 2022, 7, 7, 1439), record(3, 2024, 3, 1), record(1, 2024, 3, 1, 5)});
    // Each pass starts from a fresh build so removals never pile up. The expected index is a build
    // of the ledger with that one record erased.
    for (std::size_t removed = 0; removed < ledger.records.size(); ++removed) {
        DateIndex index = builtIndex(ledger);
        // Removal gets the catalogue as well as the item, since the price and name orders and all
        // sums depend on the product's entry.
        removeRecordFromIndex(index, ledger.products, recordItemOf(ledger.records[removed]));
        CataloguedLedger rest = ledger;
        rest.records.erase(rest.records.begin() + static_cast<std::ptrdiff_t>(removed));
        const DateIndex built = builtIndex(rest);

        SCOPED_TRACE(removed);
        // All three record lists and every day list must match item for item, order included.
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_EQ(itemTexts(index.RecordLists[k]), itemTexts(built.RecordLists[k])) << k;
        for (std::size_t k = 0; k < index.Days.lists.size(); ++k)
            EXPECT_EQ(itemTexts(index.Days.lists[k]), itemTexts(built.Days.lists[k])) << k;
        EXPECT_EQ(lastIndexes(index), lastIndexes(built));
        EXPECT_EQ(pageMaxes(index), pageMaxes(built));
        EXPECT_EQ(index.ExpenseRecordCount, built.ExpenseRecordCount);
        EXPECT_EQ(yearRowsOf(index), yearRowsOf(built));
        EXPECT_EQ(monthRowsOf(index), monthRowsOf(built));
        EXPECT_EQ(productRowsOf(index), productRowsOf(built));
    }
}

TEST(IndexRemovalTest, ARowLeftEmptyTakesTheLastRowAndItsReportLosesAPage)
{
    // Product 2 in 2020 first, then product 1 once in each of the thirty years before.
    std::vector<LedgerRecord> records = {record(2, 2020, 6, 15)};
    for (int year = 1990; year < 2020; ++year)
        records.push_back(record(1, year, 1, 1));
    const CataloguedLedger ledger = ledgerWith({{"苹果", 2.0F}, {"香蕉", 3.0F}}, records);
    DateIndex index = builtIndex(ledger);
    // 31 years, months and days put each of those reports on page 1; the two products stay on page
    // 0.
    ASSERT_EQ(pageMaxes(index), (std::array<std::int32_t, 4>{1, 1, 1, 0}));

    // Removing the 2020 record empties row 0 of the year, month and product tables and removes its
    // day. The last row of each table, holding 2019, 201901 and product 1, moves into row 0.
    removeRecordFromIndex(index, ledger.products, recordItemOf(records[0]));
    // The order here is years, months, days, products: 30 of each of the first three remain, and
    // one product.
    EXPECT_EQ(lastIndexes(index), (std::array<std::int32_t, 4>{29, 29, 29, 0}));
    EXPECT_EQ(index.Years.rows[0].period, 2019);
    EXPECT_EQ(index.Years.rows[0].count, 1);
    EXPECT_EQ(index.Months.rows[0].period, 201901);
    EXPECT_EQ(index.ProductSums.rows[0].product, 1);
    EXPECT_EQ(index.ProductSums.rows[0].count, 30);
    // Thirty days fill one page; none is left empty behind them.
    EXPECT_EQ(pageMaxes(index), (std::array<std::int32_t, 4>{0, 0, 0, 0}));

    // Removing the 1990 record leaves 29 days, still within one page.
    removeRecordFromIndex(index, ledger.products, recordItemOf(records[1]));
    EXPECT_EQ(pageMaxes(index), (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    EXPECT_EQ(index.Days.LastIndex, 28);
}

TEST(IndexRemovalTest, ADayMovesByItsNewFiguresAndGoesWithItsLastRecord)
{
    const CataloguedLedger ledger = ledgerWith({{"苹果", 5.0F}, {"进货", -2.5F}},
                                               {record(1, 2024, 3, 1), record(2, 2024, 3, 1), record(1, 2024, 3, 2)});
    DateIndex index = builtIndex(ledger);
    // March 1 starts with two records: 5.00 - 2.50 = 2.50, with an expense of -2.50 from one
    // record. The count-ordered list puts it after March 2's single record.
    ASSERT_EQ(index.Days.lists[2].itemText(1), "0002|20240301+0000000002.500002-0000000002.500001");

    // March 1 loses its expense: it ties with March 2 in amount and count, and comes first.
    removeRecordFromIndex(index, ledger.products, recordItemOf(ledger.records[1]));
    EXPECT_EQ(itemTexts(index.Days.lists[1]), (std::vector<std::string>{"+0000000005.00|20240301+0000000005.000001+0000000000.000000",
                                                                  "+0000000005.00|20240302+0000000005.000001+0000000000.000000"}));
    EXPECT_EQ(itemTexts(index.Days.lists[2]), (std::vector<std::string>{"0001|20240301+0000000005.000001+0000000000.000000",
                                                                  "0001|20240302+0000000005.000001+0000000000.000000"}));
    EXPECT_EQ(index.ExpenseRecordCount, 0);
    // With the only expense gone, the year's expense sum is back to a zero Currency.
    EXPECT_EQ(index.Years.rows[0].expenseAmount, Currency());
    EXPECT_EQ(index.Days.LastIndex, 1);

    // Taking March 1's last record removes the day from every day list, not just its figures.
    removeRecordFromIndex(index, ledger.products, recordItemOf(ledger.records[0]));
    for (const DayIndexList& list : index.Days.lists) {
        ASSERT_EQ(list.size(), 1U);
        EXPECT_EQ(list.at(0)->day, dayFromCivil(2024, 3, 2));
    }
    EXPECT_EQ(index.Days.LastIndex, 0);
}

TEST(IndexRemovalTest, DayFiguresStayExactMoneyAsRecordsGo)
{
    std::vector<LedgerRecord> records(300, record(1, 2024, 5, 20));
    const CataloguedLedger ledger = ledgerWith({{"茶叶", 199.9F}}, records);
    DateIndex index = builtIndex(ledger);
    // 300 records at 199.9 show 59970.00 with a count of 0300.
    ASSERT_EQ(index.Days.lists[0].itemText(0), "|20240520+0000059970.000300+0000000000.000000");
    removeRecordFromIndex(index, ledger.products, recordItemOf(records[0]));
    // One record fewer leaves exactly 299 × 199.90 = 59770.10 with a count of 0299, with no drift
    // from the float price.
    EXPECT_EQ(index.Days.lists[0].itemText(0), "|20240520+0000059770.100299+0000000000.000000");
    // The month sum must agree with the day to the cent.
    EXPECT_EQ(index.Months.rows[0].amount.fixed2(), "59770.10");
}

TEST(IndexRemovalTest, DaySumsLoseTheExactPriceNotTheCentsShown)
{
    // A day holding 0.125 and 0 shows 0.13; taking 0.125 from the 0.13 shown would leave 0.01.
    const CataloguedLedger ledger = ledgerWith({{"样品", 0.125F}, {"赠品", 0.0F}, {"损耗", -0.125F}},
                                               {record(1, 2024, 3, 1), record(2, 2024, 3, 1), record(3, 2024, 3, 2),
                                                record(2, 2024, 3, 2)});
    DateIndex index = builtIndex(ledger);
    // March 1 holds 0.125 and 0, shown as 0.13. March 2 holds -0.125 and 0, shown as -0.13, with
    // an expense of -0.13 from one record.
    ASSERT_EQ(index.Days.lists[0].itemText(0), "|20240301+0000000000.130002+0000000000.000000");
    ASSERT_EQ(index.Days.lists[0].itemText(1), "|20240302-0000000000.130002-0000000000.130001");
    removeRecordFromIndex(index, ledger.products, recordItemOf(ledger.records[0]));
    removeRecordFromIndex(index, ledger.products, recordItemOf(ledger.records[2]));
    // Both days must end at exactly zero with one record left and no expense. A zero amount takes
    // the plus sign.
    EXPECT_EQ(itemTexts(index.Days.lists[0]), (std::vector<std::string>{"|20240301+0000000000.000001+0000000000.000000",
                                                                  "|20240302+0000000000.000001+0000000000.000000"}));
}

} // namespace
} // namespace qinghe
