/*
 * Builds the six captions and three money tool-tips of the totals line from the totals and counts.
 */
#include "ledger/TotalsLine.h"

#include "ledger/CapitalAmount.h"

namespace qinghe {

TotalsLine totalsLine(Currency income, Currency expense, std::int32_t liveCount, std::int32_t expenseRecordCount)
{
    // expense is zero or negative, so it is shown negated and the net is income plus it. Example:
    // income 60.00 and expense -15.00 show 15.00 and a net of 45.00.
    const Currency shownExpense = -expense;
    const Currency net = income + expense;
    // Widened so that no pair of counts can overflow the difference.
    const std::int64_t saleCount = std::int64_t{liveCount} - expenseRecordCount;
    // The sales count is the live records minus the expense records: 10 live with 3 expense shows
    // 7.
    return TotalsLine{
        .captions = {
            "总收入：" + income.fixed2(),
            "总支出：" + shownExpense.fixed2(),
            "销售额：" + net.fixed2(),
            "交易量：" + std::to_string(liveCount),
            "销售量：" + std::to_string(saleCount),
            "其它：" + std::to_string(expenseRecordCount),
        },
        .toolTips = {CapitalAmount(income), CapitalAmount(shownExpense), CapitalAmount(net)},
    };
}

} // namespace qinghe
