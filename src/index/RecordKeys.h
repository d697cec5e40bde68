#pragma once

#include "catalogue/Product.h"
#include "index/DateIndex.h"
#include "storage/Currency.h"

#include <cstdint>

namespace qinghe {

// What adding and removing a record look up and change in the index, so that both count a
// record in exactly the same rows and lists.

// The summary rows a record counts in: its year, month and product.
struct RecordKeys {
    std::int32_t year;
    std::int32_t month;
    std::int16_t product;
};
RecordKeys keysOf(const RecordItem& item);

// Calls change(table, keyField, key) for the year, month and product tables, with the key the
// record has in each.
template <typename Change>
void forEachSummaryTable(DateIndex& index, const RecordItem& item, Change change)
{
    const RecordKeys keys = keysOf(item);
    change(index.Years, &PeriodRow::period, keys.year);
    change(index.Months, &PeriodRow::period, keys.month);
    change(index.ProductSums, &ProductRow::product, keys.product);
}

// A record's worth: its product's catalogue price as loaded, that price as money, and whether it
// is an expense (a price of zero is a sale).
struct RecordWorth {
    float price;
    Currency amount;
    bool expense;
};
RecordWorth worthOf(const Catalogue& products, const RecordItem& item);

// The day report's page range, from the item count rather than the last index: a multiple of 30
// days shows one more, empty, page until the next start-up builds the index afresh.
void setDayPageRange(DayTable& days);

} // namespace qinghe
