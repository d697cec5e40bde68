#include "index/IndexRemoval.h"

#include "index/RecordKeys.h"

namespace qinghe {

namespace {

// Takes one record worth `amount` out of a row; returns the records the row has left.
std::int32_t uncountRecord(PeriodRow& row, Currency amount)
{
    row.amount -= amount;
    if (amount < Currency()) {
        row.expenseAmount -= amount;
        --row.expenseCount;
    }
    return --row.count;
}

std::int32_t uncountRecord(ProductRow& row, Currency amount)
{
    row.amount -= amount;
    return --row.count;
}

// The reports read rows 0 to LastIndex, so a row left without records takes the last row's
// figures and the table ends one row earlier.
template <typename Table, typename Row, typename Key>
void uncountInTable(Table& table, Key Row::*keyField, Key key, Currency amount)
{
    const std::optional<std::int32_t> found = table.find(keyField, key);
    if (!found)
        return;
    Row& row = table.rows[static_cast<std::size_t>(*found)];
    if (uncountRecord(row, amount) > 0)
        return;
    row = table.rows[static_cast<std::size_t>(table.LastIndex)];
    --table.LastIndex;
    table.PageMax = pageMaxOfLastIndex(table.LastIndex);
}

// The figures of a day that loses one record, worked in money. The sums are taken as held, not
// as the item's two decimals show them: a price with more decimals would otherwise leave the
// day a cent off, such as 0.01 for a day whose only record left is priced 0.
DayFigures withoutRecord(const DayFigures& stored, Currency amount, bool expense)
{
    const Currency total = Currency::fromPrice(stored.amount) - amount;
    Currency expenseTotal = Currency::fromPrice(stored.expenseAmount);
    if (expense)
        expenseTotal -= amount;
    return {total.toFloat(), stored.count - 1, expenseTotal.toFloat(), stored.expenseCount - (expense ? 1 : 0)};
}

void uncountInDayLists(DayTable& days, DayNumber day, Currency amount, bool expense)
{
    bool dayRemoved = false;
    for (DayIndexList& list : days.lists) {
        const std::optional<std::size_t> position = list.findDay(day);
        if (!position)
            continue;
        const DayFigures figures = withoutRecord(list.at(*position)->figures, amount, expense);
        if (figures.count > 0) {
            list.replaceFigures(*position, figures);
            continue;
        }
        list.removeAt(*position);
        dayRemoved = true;
    }
    if (dayRemoved) {
        --days.LastIndex;
        setDayPageRange(days);
    }
}

} // namespace

void removeRecordFromIndex(DateIndex& index, const Catalogue& products, const RecordItem& item)
{
    const RecordWorth worth = worthOf(products, item);
    if (worth.expense)
        --index.ExpenseRecordCount;
    for (RecordIndexList& list : index.RecordLists)
        list.removeOne(item);
    forEachSummaryTable(index, item,
                        [&](auto& table, auto keyField, auto key) { uncountInTable(table, keyField, key, worth.amount); });
    uncountInDayLists(index.Days, item.day, worth.amount, worth.expense);
}

} // namespace qinghe
