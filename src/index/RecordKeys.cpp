/*
 * Derives a record's summary keys (year, month, product) and its worth: the product's catalogue
 * price as money, negative meaning expense.
 */
#include "index/RecordKeys.h"

namespace qinghe {

RecordKeys keysOf(const RecordItem& item)
{
    return {static_cast<std::int16_t>(yearValue(item.day)), monthValue(item.day), item.product};
}

RecordWorth worthOf(const Catalogue& products, const RecordItem& item)
{
    const Currency amount = Currency::fromPrice(products[static_cast<std::size_t>(item.product)].price);
    return {amount, amount < Currency()};
}

} // namespace qinghe
