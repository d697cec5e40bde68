#pragma once

#include "index/DayIndexList.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace qinghe {

// The day family: one item per day with records, in five orders: `lists[0]` by day, `lists[1]` by
// amount and `lists[2]` by count, then `lists[3]` and `lists[4]` by the amount and the count
// without expenses, which the day report leaving out expenses shows.
struct DayTable {
    std::array<DayIndexList, 5> lists{DayIndexList(DayOrder::ByDay), DayIndexList(DayOrder::ByAmount),
                                      DayIndexList(DayOrder::ByCount), DayIndexList(DayOrder::ByIncome),
                                      DayIndexList(DayOrder::BySaleCount)};
    std::int32_t LastIndex = -1;
    std::int32_t PageMax = 0;

    // The figures of `day`; nullptr when it has no records.
    const DayFigures* figuresOf(DayNumber day) const;
    // The list a day report reads: by the order column (0 day, 1 amount, 2 count) of the variant
    // with or without expenses.
    const DayIndexList& orderedBy(std::size_t column, bool withExpenses) const;

    // Fills every list from the days of a build.
    void assign(const std::vector<DayItem>& days);
    // One record priced `amount` comes to, or goes from, `day`. A day moves in every order its
    // figures change, a day without records goes, and the page range follows the number of days.
    void addRecord(DayNumber day, Currency amount);
    void removeRecord(DayNumber day, Currency amount);

private:
    void change(DayNumber day, const DayFigures& previous, const DayFigures& figures);
    std::int32_t dayCount() const { return LastIndex + 1; }
    // The page range is what the days need: no empty page after a multiple of 30.
    void setDayCount(std::int32_t days);
};

} // namespace qinghe
