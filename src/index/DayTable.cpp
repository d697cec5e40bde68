/*
 * Keeps the five day lists in step as records come and go. addRecord and removeRecord read the
 * day's current figures from the by-day list and derive its new figures, and change applies them
 * to every list, dropping the day when its count reaches zero. setDayCount derives LastIndex and
 * PageMax from the number of days.
 */
#include "index/DayTable.h"

#include "storage/PageRows.h"

namespace qinghe {

const DayFigures* DayTable::figuresOf(DayNumber day) const
{
    // Every item has the same place in the day order, so any figures find the day there.
    const DayIndexList& byDay = lists[0];
    const std::optional<std::size_t> found = byDay.find(day, DayFigures{});
    return found ? &byDay.at(*found)->figures : nullptr;
}

const DayIndexList& DayTable::orderedBy(std::size_t column, bool withExpenses) const
{
    // Column 0 has a single by-day list for both variants, and columns 1 and 2 without expenses
    // sit two places further on. For example, column 1 without expenses gives lists[3], the
    // ByIncome order.
    if (column == 0 || withExpenses)
        return lists[column];
    return lists[column + 2];
}

void DayTable::assign(const std::vector<DayItem>& days)
{
    for (DayIndexList& list : lists)
        list.assign(days);
    setDayCount(static_cast<std::int32_t>(days.size()));
}

void DayTable::setDayCount(std::int32_t days)
{
    // With zero days LastIndex is -1, which is the value of an empty table.
    LastIndex = days - 1;
    PageMax = lastPageOf(days);
}

void DayTable::change(DayNumber day, const DayFigures& previous, const DayFigures& figures)
{
    // A count of zero means the day has no records left. Its item is found through the previous
    // figures, which still give its place in each list.
    const bool gone = figures.count == 0;
    for (DayIndexList& list : lists) {
        if (gone)
            list.remove(day, previous);
        else
            list.update(previous, {day, figures});
    }
    if (gone)
        setDayCount(dayCount() - 1);
}

void DayTable::addRecord(DayNumber day, Currency amount)
{
    if (const DayFigures* stored = figuresOf(day)) {
        // The figures are copied first because the pointer into lists[0] lapses once that list
        // changes.
        const DayFigures previous = *stored;
        change(day, previous, withRecord(previous, amount));
        return;
    }
    // A day with no item yet gets one in every list.
    for (DayIndexList& list : lists)
        list.insert({day, firstRecordOfDay(amount)});
    setDayCount(dayCount() + 1);
}

void DayTable::removeRecord(DayNumber day, Currency amount)
{
    if (const DayFigures* stored = figuresOf(day)) {
        const DayFigures previous = *stored;
        change(day, previous, withoutRecord(previous, amount));
    }
}

} // namespace qinghe
