/*
 * Decides whether a new record may join the index, and then counts it there. refusalToAdd checks
 * that the record is sound. It then checks the capacities in the order records, years, months,
 * products, days and records of one day, and returns the first refusal. addRecordToIndex inserts
 * the accepted record into each record list, counts it in its summary rows and passes it to the
 * day lists.
 */
#include "index/IndexAddition.h"

#include "index/RecordKeys.h"

namespace qinghe {

namespace {

constexpr std::string_view kRecordNotValid = "日期、时间或商品无效，无法登记";

template <typename Table, typename Row, typename Key>
bool tableIsFullFor(const Table& table, Key Row::*keyField, Key key)
{
    // Only a key without a row can overflow a table. With capacity 50 and LastIndex 49, a new year
    // is refused while a year already present is accepted.
    return !table.find(keyField, key) && table.LastIndex + 1 >= Table::capacity();
}

// Counts the record in the row of `key`, appending the row when the key is new; a new row raises
// the report's page range.
template <typename Table, typename Row, typename Key>
void countInTable(Table& table, Key Row::*keyField, Key key, Currency amount)
{
    const std::optional<std::int32_t> found = table.find(keyField, key);
    // A missing key opens the row just after the last one in use.
    countRecord(table.open(found.value_or(table.LastIndex + 1), keyField, key), amount);
    if (!found)
        table.PageMax = pageMaxOfLastIndex(table.LastIndex);
}

} // namespace

std::optional<std::string> refusalToAdd(const DateIndex& index, std::int32_t liveCount, const RecordItem& item,
                                        std::int32_t copies)
{
    if (!isSoundLiveRecord(ledgerRecordOf(item)))
        return std::string(kRecordNotValid);
    const auto refuse = [](IndexLimit limit) { return capacityRefusal(limit, texts::kIndexCannotRecord); };
    // For example, with copies 3 and liveCount two below the capacity, the left side exceeds the
    // capacity minus 3, so the record is refused.
    if (liveCount > kRecordCapacity - copies)
        return refuse(IndexLimit::Records);
    const RecordKeys keys = keysOf(item);
    if (tableIsFullFor(index.Years, &PeriodRow::period, keys.year))
        return refuse(IndexLimit::Years);
    if (tableIsFullFor(index.Months, &PeriodRow::period, keys.month))
        return refuse(IndexLimit::Months);
    if (tableIsFullFor(index.ProductSums, &ProductRow::product, keys.product))
        return refuse(IndexLimit::Products);
    const DayFigures* day = index.Days.figuresOf(item.day);
    if (day == nullptr && index.Days.LastIndex + 1 >= kDayCapacity)
        return refuse(IndexLimit::Days);
    // A day without an item counts as having no records.
    const std::int32_t dayCount = day != nullptr ? day->count : 0;
    // A day holding 9997 records with copies 3 gives 9997 > 9996, so the record is refused.
    if (dayCount > kDayRecordLimit - copies)
        return refuse(IndexLimit::RecordsOfOneDay);
    return std::nullopt;
}

void addRecordToIndex(DateIndex& index, const Catalogue& products, const RecordItem& item)
{
    const RecordWorth worth = worthOf(products, item);
    if (worth.expense)
        ++index.ExpenseRecordCount;
    for (RecordIndexList& list : index.RecordLists)
        list.insert(item);
    forEachSummaryTable(index, item,
                        [&](auto& table, auto keyField, auto key) { countInTable(table, keyField, key, worth.amount); });
    index.Days.addRecord(item.day, worth.amount);
}

} // namespace qinghe
