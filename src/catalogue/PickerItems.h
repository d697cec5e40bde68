#pragma once

#include "catalogue/Product.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// The catalogue list item of a slot: name, two blanks, "￥" and the price; then, for a product with
// a barcode, two blanks and "条码" with the code.
std::string catalogueListItem(const Product& product, std::string_view barcode = {});
// The product chooser item: name, "[￥price]", 39 blanks, and the slot number in three digits,
// which lies beyond the visible width and gives the product back when an item is chosen.
std::string productChooserItem(const Product& product, int slot);
// The named slots in the order the product chooser lists them: by their item text, in the name
// order of the ledger list (Chinese by pinyin, case ignored); equal texts by slot.
std::vector<int> chooserSlots(const Catalogue& products);
// The product number held in the last three characters of a product chooser item.
std::optional<std::int16_t> productOfChooserItem(std::string_view item);

} // namespace qinghe
