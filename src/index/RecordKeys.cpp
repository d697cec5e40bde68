#include "index/RecordKeys.h"

namespace qinghe {

RecordKeys keysOf(const RecordItem& item)
{
    return {static_cast<std::int16_t>(yearValue(item.day)), monthValue(item.day), item.product};
}

RecordWorth worthOf(const Catalogue& products, const RecordItem& item)
{
    const float price = products[static_cast<std::size_t>(item.product)].price;
    const Currency amount = Currency::fromPrice(price);
    return {price, amount, amount < Currency()};
}

void setDayPageRange(DayTable& days)
{
    days.PageMax = static_cast<std::int32_t>(days.lists[0].size()) / kRowsPerPage;
}

} // namespace qinghe
