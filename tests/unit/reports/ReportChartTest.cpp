/*
 * Checks how a whole report becomes a chart. wholeReport gathers every row in the chosen order,
 * and reportChart turns each row into a bar captioned with the period or product name followed by
 * the shown amount. The title names the report kind and the amount column.
 */
#include "reports/ReportChart.h"

#include "IndexFixtures.h"
#include "reports/WholeReport.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::builtIndex;
using fixtures::ledgerWith;
using fixtures::record;

TEST(ReportChartTest, OneBarPerRowInOrderCaptionedWithItsShownAmount)
{
    const auto ledger = ledgerWith({{"苹果", 2.5F}, {"房租", -40.0F}},
                                   {record(1, 2024, 1, 5), record(2, 2024, 2, 5), record(1, 2024, 3, 1), record(1, 2024, 3, 2)});
    const DateIndex index = builtIndex(ledger);
    ReportWorkList workList;
    // Column 1, descending, with expenses: March at 5.00, then January at 2.50, then February at
    // -40.00.
    const ReportChart chart =
        reportChart(ReportKind::MonthWithExpenses, wholeReport(ReportKind::MonthWithExpenses, index, ledger.products, workList, 1, true));
    EXPECT_EQ(chart.title, "按月查看(包含支出) 销售额");
    EXPECT_EQ(chart.bars, (std::vector<ChartBar>{{"2024年03月  5.00", 5.0}, {"2024年01月  2.50", 2.5}, {"2024年02月  -40.00", -40.0}}));
}

TEST(ReportChartTest, ProductsSharingANameAreToldApartByTheirNumbers)
{
    const auto ledger = ledgerWith({{"苹果", 2.0F}, {"梨", 3.0F}, {"苹果", 4.0F}},
                                   {record(1, 2024, 1, 5), record(2, 2024, 1, 5), record(3, 2024, 1, 5)});
    const DateIndex index = builtIndex(ledger);
    ReportWorkList workList;
    // The two products named 苹果 get their catalogue numbers in full-width brackets, while 梨, whose
    // name is unique, keeps it bare.
    const ReportChart chart = reportChart(ReportKind::Product, wholeReport(ReportKind::Product, index, ledger.products, workList, 0, false));
    EXPECT_EQ(chart.bars, (std::vector<ChartBar>{{"苹果（1号）  2.00", 2.0}, {"梨  3.00", 3.0}, {"苹果（3号）  4.00", 4.0}}));
}

TEST(ReportChartTest, SmallAmountsBesideALargeOneKeepAVisibleBarAndZeroHasNone)
{
    // Next to 20000, amounts of 0.5 and -0.5 get bars of 600 and -600, while their captions keep
    // 0.50 and -0.50.
    const auto ledger = ledgerWith({{"冰箱", 20000.0F}, {"纸袋", 0.5F}, {"找零", -0.5F}, {"赠品", 0.0F}, {"房租", -3000.0F}},
                                   {record(1, 2024, 1, 5), record(2, 2024, 1, 5), record(3, 2024, 1, 5), record(4, 2024, 1, 5),
                                    record(5, 2024, 1, 5)});
    const DateIndex index = builtIndex(ledger);
    ReportWorkList Combo4;
    const ReportChart chart = reportChart(ReportKind::Product, wholeReport(ReportKind::Product, index, ledger.products, Combo4, 0, false));
    // The bar for zero stays at zero, and -3000 is drawn at its own value.
    EXPECT_EQ(chart.bars, (std::vector<ChartBar>{{"冰箱  20000.00", 20000.0},
                                                 {"纸袋  0.50", 600.0},
                                                 {"找零  -0.50", -600.0},
                                                 {"赠品  0.00", 0.0},
                                                 {"房租  -3000.00", -3000.0}}))
        << "the captions keep the exact amounts";
}

} // namespace
} // namespace qinghe
