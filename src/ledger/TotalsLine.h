#pragma once

#include "storage/Currency.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qinghe {

// What the six labels of the totals line show: captions left to right (income, expense, net,
// transactions, sales, other records), and the tool-tips of the three money labels.
struct TotalsLine {
    std::array<std::string, 6> captions;
    std::array<std::string, 3> toolTips;
};

// "其它" counts the expense records, which its caption alone does not say.
inline constexpr std::string_view kOtherRecordsToolTip = "支出的笔数：价格为负数的商品（例如房租）登记一次算一笔";

// `expense` is the (negative or zero) sum of the expense prices; the line shows it as a positive
// amount and the net as income minus that.
TotalsLine totalsLine(Currency income, Currency expense, std::int32_t liveCount, std::int32_t expenseRecordCount);

} // namespace qinghe
