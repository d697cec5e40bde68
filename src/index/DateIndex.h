#pragma once

#include "index/DayTable.h"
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
