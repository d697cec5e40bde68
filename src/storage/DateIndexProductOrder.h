#pragma once

#include "storage/DateIndexRecordList.h"
#include "storage/MainState.h"

namespace qinghe {

using Catalogue = decltype(MainState::Products);

// Combo1(1): prefix the product name; names in Chinese (pinyin) collation, letters compared without
// regard to case.
ProductOrder nameOrder(const Catalogue& products);
// Combo1(2): prefix the price as "0000000000.00"; prices ranked by the number that text shows, so
// -20 comes before -5, 0 and 12.5, and prices that show the same text rank together.
ProductOrder priceOrder(const Catalogue& products);

} // namespace qinghe
