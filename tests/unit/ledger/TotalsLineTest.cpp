/*
 * Checks totalsLine's six captions and three tooltips. Money captions are rounded to two decimals
 * and the expense is shown without its sign. The net is income plus the negative expense. Tooltips
 * spell every stored decimal in Chinese numerals.
 */
#include "ledger/TotalsLine.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

TEST(TotalsLineTest, EmptyLedgerShowsZeros)
{
    const TotalsLine line = totalsLine(Currency(), Currency(), 0, 0);
    EXPECT_EQ(line.captions, (std::array<std::string, 6>{"总收入：0.00", "总支出：0.00", "销售额：0.00", "交易量：0", "销售量：0", "其它：0"}));
    EXPECT_EQ(line.toolTips, (std::array<std::string, 3>{"零", "零", "零"}));
}

TEST(TotalsLineTest, ExpenseShownPositiveAndNetIsIncomeLessExpense)
{
    // 15 + (-20) = -5, so the net caption is -5.00 and its tooltip is marked negative.
    const TotalsLine line = totalsLine(Currency::fromYuan(15), Currency::fromYuan(-20), 2, 1);
    EXPECT_EQ(line.captions, (std::array<std::string, 6>{"总收入：15.00", "总支出：20.00", "销售额：-5.00", "交易量：2", "销售量：1", "其它：1"}));
    EXPECT_EQ(line.toolTips, (std::array<std::string, 3>{"一十五", "二十", "负五"}));
}

TEST(TotalsLineTest, CaptionsRoundToCentsWhileToolTipsKeepEveryDecimal)
{
    // 123456 ten-thousandths is 12.3456, shown as 12.35; -1234 is 0.1234, shown as 0.12; the net
    // 12.3456 - 0.1234 = 12.2222 is shown as 12.22, and the tooltips keep all four decimals.
    const TotalsLine line = totalsLine(Currency::fromTenThousandths(123456), Currency::fromTenThousandths(-1234), 100000, 0);
    EXPECT_EQ(line.captions[0], "总收入：12.35");
    EXPECT_EQ(line.captions[1], "总支出：0.12");
    EXPECT_EQ(line.captions[2], "销售额：12.22");
    EXPECT_EQ(line.captions[3], "交易量：100000");
    EXPECT_EQ(line.toolTips, (std::array<std::string, 3>{"一十二点三四五六", "零点一二三四", "一十二点二二二二"}));
}

} // namespace
} // namespace qinghe
