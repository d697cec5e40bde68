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
    index.Days.removeRecord(item.day, worth.amount);
}

} // namespace qinghe
