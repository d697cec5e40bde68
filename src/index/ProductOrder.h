#pragma once

#include "index/RecordIndexList.h"
#include "catalogue/Product.h"

namespace qinghe {

// Record list 1: prefix the product name; names in Chinese (pinyin) collation, letters compared without
// regard to case.
ProductOrder nameOrder(const Catalogue& products);
// Record list 2: prefix the price as "0000000000.00"; prices ranked by the number that text shows, so
// -20 comes before -5, 0 and 12.5, and prices that show the same text rank together.
ProductOrder priceOrder(const Catalogue& products);

} // namespace qinghe
