/*
 * Checks that addRecordToIndex updates an existing DateIndex the way a full build would, and that
 * refusalToAdd turns away entries the index or the ledger cannot hold. enter follows a
 * confirmation: it checks the refusal, pushes the record into the ledger, then adds it to the
 * index. The tests cover a day moving within each order as its figures change, exact money sums,
 * expenses, new years and page ranges, and reuse of an emptied row. They also check equality with
 * builtIndex after many entries and every capacity and validity limit with its message.
 */
#include "index/IndexAddition.h"

#include "IndexFixtures.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::builtIndex;
using fixtures::CataloguedLedger;
using fixtures::itemTexts;
using fixtures::lastIndexes;
using fixtures::ledgerWith;
using fixtures::liveCountOf;
using fixtures::pageMaxes;
using fixtures::record;

// Counts an entry the way confirming it does: refusal check, then the record joins the ledger.
void enter(DateIndex& index, CataloguedLedger& ledger, const LedgerRecord& entry)
{
    // The refusal is asked with the live count from before the new record joins the ledger.
    const RecordItem item = recordItemOf(entry);
    ASSERT_EQ(refusalToAdd(index, liveCountOf(ledger), item), std::nullopt);
    ledger.records.push_back(entry);
    addRecordToIndex(index, ledger.products, item);
}

TEST(IndexAdditionTest, FirstEntryOfADayThenASecondMovesItByItsNewFigures)
{
    // Product 1 sells at 5.00 and product 2 is an expense of -2.50. By their prefixes, lists[0]
    // orders by day, lists[1] by amount and lists[2] by count.
    CataloguedLedger ledger = ledgerWith({{"苹果", 5.0F}, {"进货", -2.5F}}, {record(1, 2024, 3, 1), record(1, 2024, 3, 1)});
    DateIndex index = builtIndex(ledger);
    ASSERT_EQ(index.Days.lists[2].itemText(0), "0002|20240301+0000000010.000002+0000000000.000000");

    enter(index, ledger, record(1, 2024, 3, 2));
    EXPECT_EQ(index.Days.LastIndex, 1);
    EXPECT_EQ(itemTexts(index.Days.lists[2]), (std::vector<std::string>{"0001|20240302+0000000005.000001+0000000000.000000",
                                                                  "0002|20240301+0000000010.000002+0000000000.000000"}));
    EXPECT_EQ(index.Days.lists[1].itemText(0), "+0000000005.00|20240302+0000000005.000001+0000000000.000000");

    // March 2 now has as many records as March 1, and a smaller amount.
    enter(index, ledger, record(2, 2024, 3, 2));
    // March 2 now holds 5.00 - 2.50 = 2.50 from two records, one of them an expense. Both days
    // have a count of two, so March 1 stays first in the count order.
    EXPECT_EQ(itemTexts(index.Days.lists[0]), (std::vector<std::string>{"|20240301+0000000010.000002+0000000000.000000",
                                                                  "|20240302+0000000002.500002-0000000002.500001"}));
    EXPECT_EQ(itemTexts(index.Days.lists[1]),
              (std::vector<std::string>{"+0000000002.50|20240302+0000000002.500002-0000000002.500001",
                                        "+0000000010.00|20240301+0000000010.000002+0000000000.000000"}));
    EXPECT_EQ(itemTexts(index.Days.lists[2]), (std::vector<std::string>{"0002|20240301+0000000010.000002+0000000000.000000",
                                                                  "0002|20240302+0000000002.500002-0000000002.500001"}));
    EXPECT_EQ(index.Days.LastIndex, 1);
    EXPECT_EQ(index.ExpenseRecordCount, 1);

    // A third record lifts March 2 above March 1 by count; by amount it stays below.
    enter(index, ledger, record(1, 2024, 3, 2));
    EXPECT_EQ(index.Days.lists[2].itemText(1), "0003|20240302+0000000007.500003-0000000002.500001");
    EXPECT_EQ(index.Days.lists[1].itemText(0), "+0000000007.50|20240302+0000000007.500003-0000000002.500001");
}

TEST(IndexAdditionTest, DayFiguresAreExactMoneyAsTheMonthFigures)
{
    // In single precision 300 sales at 199.90 summed to 59969.83; the month knew 59970.00.
    CataloguedLedger ledger = ledgerWith({{"茶叶", 199.9F}});
    DateIndex index = builtIndex(ledger);
    for (int i = 0; i < 300; ++i)
        enter(index, ledger, record(1, 2024, 5, 20));
    EXPECT_EQ(index.Months.rows[0].amount.fixed2(), "59970.00");
    // The day payload must carry the same exact sum, and a fresh build must give the same text.
    EXPECT_EQ(index.Days.lists[0].itemText(0), "|20240520+0000059970.000300+0000000000.000000");
    EXPECT_EQ(index.Days.lists[0].itemText(0), builtIndex(ledger).Days.lists[0].itemText(0));
}

TEST(IndexAdditionTest, FirstExpenseOfANewDay)
{
    CataloguedLedger ledger = ledgerWith({{"进货", -20.0F}});
    DateIndex index = builtIndex(ledger);
    // The fifth argument is the minute of the day, 75 here, which shows in the record list's text.
    // A day whose only record is an expense has both its amount and its expense at -20.00.
    enter(index, ledger, record(1, 2024, 1, 1, 75));
    EXPECT_EQ(index.Days.lists[1].itemText(0), "-0000000020.00|20240101-0000000020.000001-0000000020.000001");
    EXPECT_EQ(index.RecordLists[2].itemText(0), "-0000000020.00|2024年01月01日0075001");
    EXPECT_EQ(index.Years.rows[0].expenseAmount, Currency::fromYuan(-20));
    EXPECT_EQ(index.ExpenseRecordCount, 1);
}

TEST(IndexAdditionTest, ANewYearAppendsARowAndCanRaiseItsPageRange)
{
    std::vector<LedgerRecord> records;
    // Thirty years from 1990 fill rows 0 to 29, all on the first page.
    for (int year = 1990; year < 2020; ++year)
        records.push_back(record(1, year, 1, 1));
    CataloguedLedger ledger = ledgerWith({{"苹果", 1.0F}, {"香蕉", 2.0F}}, records);
    DateIndex index = builtIndex(ledger);
    ASSERT_EQ(index.Years.LastIndex, 29);
    ASSERT_EQ(index.Years.PageMax, 0);

    // The 2020 record adds a thirty-first year, month and day, so each of those tables needs a
    // second page, while the product sums only gain a second row.
    enter(index, ledger, record(2, 2020, 2, 1));
    EXPECT_EQ(index.Years.LastIndex, 30);
    EXPECT_EQ(index.Years.rows[30].period, 2020);
    EXPECT_EQ(index.Years.rows[30].count, 1);
    EXPECT_EQ(index.Years.PageMax, 1);
    EXPECT_EQ(index.Months.LastIndex, 30);
    EXPECT_EQ(index.Months.PageMax, 1);
    EXPECT_EQ(index.ProductSums.LastIndex, 1);
    EXPECT_EQ(index.ProductSums.rows[1].product, 2);
    EXPECT_EQ(index.ProductSums.PageMax, 0);
    // Thirty-one days need a second page.
    EXPECT_EQ(index.Days.PageMax, 1);
}

TEST(IndexAdditionTest, ARowEmptiedByADeletionStartsAfresh)
{
    CataloguedLedger ledger = ledgerWith({{"苹果", 1.0F}}, {record(1, 2024, 1, 1)});
    DateIndex index = builtIndex(ledger);
    // Row 1 gets leftover figures with a count of zero, as a period emptied by deletion would
    // leave. The next new period takes the row over with only its own figures.
    index.Years.rows[1] = {2023, Currency::fromYuan(-40), 0, Currency::fromYuan(-40), 2};
    index.Months.rows[1] = {202301, Currency::fromYuan(-40), 0, Currency::fromYuan(-40), 2};

    enter(index, ledger, record(1, 2025, 1, 1));
    const PeriodRow& year = index.Years.rows[1];
    EXPECT_EQ(year.period, 2025);
    EXPECT_EQ(year.amount, Currency::fromYuan(1));
    EXPECT_EQ(year.count, 1);
    EXPECT_EQ(year.expenseAmount, Currency());
    EXPECT_EQ(year.expenseCount, 0);
    EXPECT_EQ(index.Months.rows[1].expenseCount, 0);
}

TEST(IndexAdditionTest, EntriesOneByOneGiveTheIndexABuildWouldGive)
{
    // The records arrive out of date order, with a repeated entry, an expense, a zero-price
    // product and minute 1439.
    const std::vector<LedgerRecord> records = {record(2, 2024, 3, 1, 600), record(1, 2023, 12, 31), record(3, 2024, 3, 2),
                                               record(2, 2024, 3, 1, 600), record(4, 2022, 7, 7, 1439), record(3, 2024, 3, 1)};
    CataloguedLedger entered = ledgerWith({{"香蕉", 3.0F}, {"苹果", 5.25F}, {"进货", -20.0F}, {"赠品", 0.0F}});
    DateIndex index = builtIndex(entered);
    for (const LedgerRecord& each : records)
        enter(index, entered, each);
    const DateIndex built = builtIndex(entered);

    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(itemTexts(index.RecordLists[k]), itemTexts(built.RecordLists[k])) << k;
    for (std::size_t k = 0; k < index.Days.lists.size(); ++k)
        EXPECT_EQ(itemTexts(index.Days.lists[k]), itemTexts(built.Days.lists[k])) << k;
    EXPECT_EQ(lastIndexes(index), lastIndexes(built));
    EXPECT_EQ(index.ExpenseRecordCount, built.ExpenseRecordCount);
    EXPECT_EQ(pageMaxes(index), pageMaxes(built));
    for (std::size_t n = 0; n <= 2; ++n) {
        EXPECT_EQ(index.Years.rows[n].period, built.Years.rows[n].period);
        EXPECT_EQ(index.Years.rows[n].amount, built.Years.rows[n].amount);
        EXPECT_EQ(index.Years.rows[n].expenseCount, built.Years.rows[n].expenseCount);
    }
    for (std::size_t n = 0; n <= 3; ++n) {
        EXPECT_EQ(index.Months.rows[n].period, built.Months.rows[n].period);
        EXPECT_EQ(index.Months.rows[n].expenseAmount, built.Months.rows[n].expenseAmount);
        EXPECT_EQ(index.ProductSums.rows[n].product, built.ProductSums.rows[n].product);
        EXPECT_EQ(index.ProductSums.rows[n].amount, built.ProductSums.rows[n].amount);
        EXPECT_EQ(index.ProductSums.rows[n].count, built.ProductSums.rows[n].count);
    }
}

// `count` records over the first `days` days of 2000.
std::vector<LedgerRecord> recordsOverDays(int count, int days)
{
    std::vector<LedgerRecord> records;
    const DayNumber first = dayFromCivil(2000, 1, 1);
    // Record i falls on day i % days, with the day number stored as a double.
    for (int i = 0; i < count; ++i)
        records.push_back({1, 0, static_cast<double>(first + i % days)});
    return records;
}

TEST(IndexAdditionTest, RefusesWhatTheIndexCannotHold)
{
    std::vector<LedgerRecord> fiftyYears;
    for (int year = 2000; year < 2050; ++year)
        fiftyYears.push_back(record(1, year, 1, 1));
    struct Case {
        const char* what;
        std::vector<LedgerRecord> ledger;
        LedgerRecord entry;
        std::optional<std::string> refusal;
    };
    // The limits are 50 distinct years, 18260 distinct days, 9999 records per day and
    // kRecordCapacity live records in all. With 9998 records on a day one more fits; with 9999 it
    // does not.
    const Case cases[] = {
        {"a known year", fiftyYears, record(1, 2049, 5, 1), std::nullopt},
        {"a 51st year", fiftyYears, record(1, 2050, 1, 1), "数据超出容量：不同年份超过50个，无法登记"},
        {"an 18261st day", recordsOverDays(18260, 18260), {1, 0, static_cast<double>(dayFromCivil(2000, 1, 1) + 18260)},
         "数据超出容量：不同日期超过18260天，无法登记"},
        {"a 9999th record of a day", std::vector<LedgerRecord>(9998, record(1, 2024, 1, 1)), record(1, 2024, 1, 1), std::nullopt},
        {"a 10000th record of a day", std::vector<LedgerRecord>(9999, record(1, 2024, 1, 1)), record(1, 2024, 1, 1),
         "数据超出容量：同一天的记录超过9999条，无法登记"},
        {"the deletion mark's date", {}, {1, 0, static_cast<double>(kDeletionMarkDay)}, "日期、时间或商品无效，无法登记"},
        {"year 999", {}, record(1, 999, 12, 31), "日期、时间或商品无效，无法登记"},
        {"minute 1440", {}, record(1, 2024, 1, 1, 1440), "日期、时间或商品无效，无法登记"},
        {"product 512", {}, record(512, 2024, 1, 1), "日期、时间或商品无效，无法登记"},
    };
    for (const Case& c : cases) {
        const CataloguedLedger ledger = ledgerWith({{"苹果", 1.0F}}, c.ledger);
        const DateIndex index = builtIndex(ledger);
        EXPECT_EQ(refusalToAdd(index, liveCountOf(ledger), recordItemOf(c.entry)), c.refusal) << c.what;
    }
    // The live records alone: a full ledger refuses whatever the index would hold.
    const DateIndex small = builtIndex(ledgerWith({{"苹果", 1.0F}}, {record(1, 2024, 1, 1)}));
    // The total comes from the live count passed in, not from the index, so a one-record index
    // still refuses at kRecordCapacity.
    EXPECT_EQ(refusalToAdd(small, kRecordCapacity - 1, recordItemOf(record(1, 2024, 1, 1))), std::nullopt);
    EXPECT_EQ(refusalToAdd(small, kRecordCapacity, recordItemOf(record(1, 2024, 1, 1))),
              "数据超出容量：记录超过999999条，无法登记");
}

TEST(IndexAdditionTest, AQuantityIsRefusedWholeWhenNotAllOfItFits)
{
    // 9997 records lie on one day. A quantity of 2 reaches 9999 and fits, while 3 would make 10000
    // and is refused as a whole; another day takes 99 freely.
    const CataloguedLedger ledger = ledgerWith({{"苹果", 1.0F}}, std::vector<LedgerRecord>(9997, record(1, 2024, 1, 1)));
    const DateIndex index = builtIndex(ledger);
    const RecordItem sameDay = recordItemOf(record(1, 2024, 1, 1));
    EXPECT_EQ(refusalToAdd(index, liveCountOf(ledger), sameDay, 2), std::nullopt);
    EXPECT_EQ(refusalToAdd(index, liveCountOf(ledger), sameDay, 3), "数据超出容量：同一天的记录超过9999条，无法登记");
    EXPECT_EQ(refusalToAdd(index, liveCountOf(ledger), recordItemOf(record(1, 2024, 1, 2)), 99), std::nullopt);
    // The total limit counts the whole quantity: kRecordCapacity - 2 plus 2 fits, plus 3 does not.
    EXPECT_EQ(refusalToAdd(index, kRecordCapacity - 2, sameDay, 2), std::nullopt);
    EXPECT_EQ(refusalToAdd(index, kRecordCapacity - 2, recordItemOf(record(1, 2024, 1, 2)), 3),
              "数据超出容量：记录超过999999条，无法登记");
}

} // namespace
} // namespace qinghe
