/*
 * Checks wholeReport, which gathers every row of a report kind across all pages in the order given
 * by column and direction. ReportRow carries the shortened name, and fullPeriodOf gives back the
 * long one.
 */
#include "reports/WholeReport.h"

#include "IndexFixtures.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::builtIndex;
using fixtures::ledgerWith;
using fixtures::record;

// One record on each of `days` days from 2024-01-01, the n-th day's product priced n.
fixtures::CataloguedLedger ledgerOfDays(int days)
{
    fixtures::CataloguedLedger ledger;
    for (int n = 1; n <= days; ++n) {
        ledger.products[static_cast<std::size_t>(n)] = {"品" + std::to_string(n), static_cast<float>(n)};
        ledger.records.push_back(record(n, 2024, 1, 1));
        // record() is given January 1 and the date is then moved forward by n-1 days, so in
        // January day n falls on 2024-01-n.
        ledger.records.back().date += n - 1;
    }
    return ledger;
}

// Works on a plain vector of rows, which is what wholeReport returns.
std::vector<std::string> periodsOf(const std::vector<ReportRow>& rows)
{
    std::vector<std::string> periods;
    for (const ReportRow& row : rows)
        periods.push_back(row.period);
    return periods;
}

TEST(WholeReportTest, EveryPageInTheWindowsOrderWhateverTheLastPageHolds)
{
    struct Case {
        int days;
        bool descending;
        std::string first;
        std::string last;
    };
    // Sizes around the page of thirty: 61 days take three pages, the last holding one row, and 90
    // fill three whole pages; a descending report starts from the last day.
    const Case cases[] = {
        {0, false, "", ""},
        {1, false, "2024年01月01日", "2024年01月01日"},
        {30, false, "2024年01月01日", "2024年01月30日"},
        {61, false, "2024年01月01日", "2024年03月01日"},
        {61, true, "2024年03月01日", "2024年01月01日"},
        {90, true, "2024年03月30日", "2024年01月01日"},
    };
    for (const Case& c : cases) {
        const auto ledger = ledgerOfDays(c.days);
        const DateIndex index = builtIndex(ledger);
        ReportWorkList workList;
        const std::vector<ReportRow> rows = wholeReport(ReportKind::Day, index, ledger.products, workList, 0, c.descending);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.days)) << c.days << " days";
        if (c.days == 0)
            continue;
        EXPECT_EQ(rows.front().period, c.first) << c.days << " days";
        EXPECT_EQ(rows.back().period, c.last) << c.days << " days";
    }
}

TEST(WholeReportTest, RowsAreThoseTheWindowShowsInTheOrderChosen)
{
    const auto ledger = ledgerWith({{"苹果", 5.0F}, {"一个名字很长的商品", 1.0F}, {"房租", -20.0F}},
                                   {record(1, 2023, 1, 1), record(2, 2024, 5, 1), record(2, 2024, 6, 1), record(3, 2022, 3, 1)});
    const DateIndex index = builtIndex(ledger);
    ReportWorkList workList;
    // By amount descending with expenses: 2023 makes 5, 2024 makes 2 from two records of 1, and
    // 2022 makes -20.
    EXPECT_EQ(periodsOf(wholeReport(ReportKind::YearWithExpenses, index, ledger.products, workList, 1, true)),
              (std::vector<std::string>{"2023年", "2024年", "2022年"}));
    // By count ascending, 苹果 and 房租 have one record each and the long-named product has two, so it
    // comes last.
    const std::vector<ReportRow> products = wholeReport(ReportKind::Product, index, ledger.products, workList, 2, false);
    ASSERT_EQ(products.size(), 3U);
    // The row keeps the name shortened to six characters, while fullPeriodOf returns it whole.
    EXPECT_EQ(products[2].period, "一个名字很长...");
    EXPECT_EQ(fullPeriodOf(products[2]), "一个名字很长的商品");
    EXPECT_EQ(fullPeriodOf(products[0]), "苹果");
    EXPECT_EQ(products[2].amountText(), "2.00");
    EXPECT_EQ(products[2].countText(), "000002");
    EXPECT_EQ(products[2].product, 2);
}

} // namespace
} // namespace qinghe
