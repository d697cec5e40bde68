#pragma once

#include "storage/DateIndexDayList.h"
#include "storage/DateIndexLimits.h"
#include "storage/DateIndexRecordList.h"
#include "storage/DateIndexSummaries.h"

#include <array>
#include <cstdint>

namespace qinghe {

inline constexpr std::int32_t kReportPageRows = 30;

// The last page of a report over rows 0..lastIndex; an empty table still has page 0.
constexpr std::int32_t reportPageMaxFor(std::int32_t lastIndex)
{
    return lastIndex / kReportPageRows;
}

// Everything the ledger list and the reports read: built once at start-up, then kept current
// record by record.
struct DateIndex {
    // Combo1(0) by date, Combo1(1) by product name, Combo1(2) by price: one item per live record.
    std::array<RecordIndexList, 3> RecordLists;
    // Combo1(3) by day, Combo1(4) by amount, Combo1(5) by count: one item per day with records.
    std::array<DayIndexList, 3> DayLists{DayIndexList(DayOrder::ByDay), DayIndexList(DayOrder::ByAmount),
                                         DayIndexList(DayOrder::ByCount)};

    std::array<YearRow, kYearRows> YearRows{};
    std::array<MonthRow, kMonthRows> MonthRows{};
    std::array<ProductRow, kProductRows> ProductRows{};
    // Last used row of the year (1), month (2), day (3) and product (4) summaries, -1 when empty.
    std::array<std::int32_t, 5> LastIndex{0, -1, -1, -1, -1};

    // Live records whose price is below zero.
    std::int32_t ExpenseRecordCount = 0;
    // The last page of the year, month, day and product reports (VScroll3(0..3)).
    std::array<std::int32_t, 4> reportPageMax{};
};

} // namespace qinghe
