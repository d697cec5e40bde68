#include "ledger/IndexAddition.h"

#include "storage/LedgerLoad.h"

#include <charconv>

namespace qinghe {

namespace {

constexpr std::string_view kRecordNotValid = "日期、时间或商品无效，无法登记";

// The rows a record counts in: its year, month and product.
struct RecordKeys {
    std::int16_t year;
    std::int32_t month;
    std::int16_t product;
};

RecordKeys keysOf(const RecordItem& item)
{
    return {static_cast<std::int16_t>(yearValue(item.day)), monthValue(item.day), item.product};
}

template <typename Row, std::size_t N, typename Key>
bool tableIsFullFor(const std::array<Row, N>& rows, std::int32_t lastIndex, Key Row::*keyField, Key key)
{
    return !findRow(rows, lastIndex, keyField, key) && lastIndex + 1 >= static_cast<std::int32_t>(N);
}

// Counts the record in the row of `key`, appending the row when the key is new; a new row raises
// the report's page range.
template <typename Row, std::size_t N, typename Key>
void countInTable(std::array<Row, N>& rows, std::int32_t& lastIndex, Key Row::*keyField, Key key, Currency amount,
                  std::int32_t& pageMax)
{
    const std::optional<std::int32_t> found = findRow(rows, lastIndex, keyField, key);
    countRecord(openRow(rows, lastIndex, found.value_or(lastIndex + 1), keyField, key), amount);
    if (!found)
        pageMax = reportPageMaxFor(lastIndex);
}

// A day amount as the item's text shows it, read back as a single-precision number.
float shownAmount(float amount)
{
    const std::string text = formatAmount(Currency::fromPrice(amount), 10);
    float value = 0.0F;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The figures of a day that gets one more record. Entry goes on from the sums as the day's item
// shows them, two decimals read back in single precision, and adds the price in single precision.
DayFigures withRecord(const DayFigures& stored, float price, bool expense)
{
    const float expenseAmount = shownAmount(stored.expenseAmount);
    return {shownAmount(stored.amount) + price, stored.count + 1, expense ? expenseAmount + price : expenseAmount,
            stored.expenseCount + (expense ? 1 : 0)};
}

void countInDayLists(DateIndex& index, DayNumber day, float price, bool expense)
{
    if (!index.DayLists[0].findDay(day)) {
        for (DayIndexList& list : index.DayLists)
            list.insert(day, firstRecordOfDay(price));
        ++index.LastIndex[3];
        // From the item count, not the last index: a multiple of 30 days shows one more, empty,
        // page until the next start-up.
        index.reportPageMax[2] = static_cast<std::int32_t>(index.DayLists[2].size()) / kReportPageRows;
        return;
    }
    for (DayIndexList& list : index.DayLists)
        if (const std::optional<std::size_t> position = list.findDay(day))
            list.replaceFigures(*position, withRecord(list.at(*position)->figures, price, expense));
}

} // namespace

std::optional<std::string> refusalToAdd(const DateIndex& index, const MainState& state, const RecordItem& item)
{
    if (!isSoundLiveRecord(ledgerRecordOf(item)))
        return std::string(kRecordNotValid);
    const auto refuse = [](IndexLimit limit) { return capacityRefusal(limit, texts::kIndexCannotRecord); };
    if (state.LiveCount() >= kRecordCapacity)
        return refuse(IndexLimit::Records);
    const RecordKeys keys = keysOf(item);
    if (tableIsFullFor(index.YearRows, index.LastIndex[1], &YearRow::YearValue, keys.year))
        return refuse(IndexLimit::Years);
    if (tableIsFullFor(index.MonthRows, index.LastIndex[2], &MonthRow::MonthValue, keys.month))
        return refuse(IndexLimit::Months);
    if (tableIsFullFor(index.ProductRows, index.LastIndex[4], &ProductRow::ProductIndex, keys.product))
        return refuse(IndexLimit::Products);
    const DayIndexList& days = index.DayLists[0];
    const std::optional<std::size_t> day = days.findDay(item.day);
    if (!day && days.size() >= static_cast<std::size_t>(kDayCapacity))
        return refuse(IndexLimit::Days);
    if (day && days.at(*day)->figures.count >= kDayRecordLimit)
        return refuse(IndexLimit::RecordsOfOneDay);
    return std::nullopt;
}

void addRecordToIndex(DateIndex& index, const MainState& state, const RecordItem& item)
{
    const float price = state.Products[static_cast<std::size_t>(item.product)].price;
    const Currency amount = Currency::fromPrice(price);
    const bool expense = amount < Currency();
    if (expense)
        ++index.ExpenseRecordCount;
    for (RecordIndexList& list : index.RecordLists)
        list.insert(item);
    const RecordKeys keys = keysOf(item);
    countInTable(index.YearRows, index.LastIndex[1], &YearRow::YearValue, keys.year, amount, index.reportPageMax[0]);
    countInTable(index.MonthRows, index.LastIndex[2], &MonthRow::MonthValue, keys.month, amount,
                 index.reportPageMax[1]);
    countInTable(index.ProductRows, index.LastIndex[4], &ProductRow::ProductIndex, keys.product, amount,
                 index.reportPageMax[3]);
    countInDayLists(index, item.day, price, expense);
}

} // namespace qinghe
