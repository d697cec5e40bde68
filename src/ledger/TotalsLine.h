#pragma once

#include "storage/Currency.h"

#include <array>
#include <cstdint>
#include <string>

namespace qinghe {

// What the six labels of the totals line show: captions left to right (income, expense, net,
// transactions, sales, other records), and the tool-tips of the three money labels.
struct TotalsLine {
    std::array<std::string, 6> captions;
    std::array<std::string, 3> toolTips;
};

// `expense` is the (negative or zero) sum of the expense prices; the line shows it as a positive
// amount and the net as income minus that.
TotalsLine totalsLine(Currency income, Currency expense, std::int32_t liveCount, std::int32_t expenseRecordCount);

} // namespace qinghe
