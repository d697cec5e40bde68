#pragma once

#include "index/DayIndexList.h"
#include "index/IndexLimits.h"
#include "index/RecordIndexList.h"
#include "index/SummaryRows.h"
#include "storage/PageRows.h"

#include <array>
#include <cstdint>

namespace qinghe {

// The last page of a report over summary rows 0..lastIndex.
constexpr std::int32_t pageMaxOfLastIndex(std::int32_t lastIndex)
{
    return lastPageOf(lastIndex + 1);
}

// The day family: one item per day with records, in three orders (`lists[0]` by day, `lists[1]` by
// amount, `lists[2]` by count).
struct DayTable {
    std::array<DayIndexList, 3> lists{DayIndexList(DayOrder::ByDay), DayIndexList(DayOrder::ByAmount),
                                      DayIndexList(DayOrder::ByCount)};
    std::int32_t LastIndex = -1;
    std::int32_t PageMax = 0;
};

// Everything the ledger list and the reports read: built once at start-up, then kept current
// record by record.
struct DateIndex {
    // [0] by date, [1] by product name, [2] by price: one item per live record.
    std::array<RecordIndexList, 3> RecordLists;

    SummaryTable<PeriodRow, kYearRows> Years;
    SummaryTable<PeriodRow, kMonthRows> Months;
    DayTable Days;
    SummaryTable<ProductRow, kProductRows> ProductSums;

    // Live records whose price is below zero.
    std::int32_t ExpenseRecordCount = 0;
};

} // namespace qinghe
