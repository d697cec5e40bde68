#pragma once

#include "catalogue/Product.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qinghe {

// The catalogue list item of a slot: name, two blanks, "￥" and the price; then, for a product with
// a barcode, two blanks and "条码" with the code.
std::string catalogueListItem(const Product& product, std::string_view barcode = {});
// The product chooser item: name and "[￥price]". The slot travels with the item as its data.
std::string productChooserItem(const Product& product);
// The named slots in the order the product chooser lists them: by their item text followed by
// 39 blanks and the slot in three digits, as the list was once written, in the name order of the
// ledger list (Chinese by pinyin, case ignored); equal texts by slot.
std::vector<int> chooserSlots(const Catalogue& products);
// The product number of a chosen item's slot; nullopt outside 1..511.
std::optional<std::int16_t> productOfChooserSlot(int slot);

} // namespace qinghe
