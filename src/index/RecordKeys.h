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

// A record's worth: its product's catalogue price as loaded, as money, and whether it is an
// expense (a price of zero is a sale).
struct RecordWorth {
    Currency amount;
    bool expense;
};
RecordWorth worthOf(const Catalogue& products, const RecordItem& item);

} // namespace qinghe
