#pragma once

#include "platform/Platform.h"
#include "storage/DataFolders.h"
#include "storage/MainState.h"

#include <span>
#include <string>

namespace qinghe {

// Fills Products(1..511) from the catalogue file bytes. A damaged record loads as an empty slot
// and stays on disk as it is.
void loadCatalogue(std::span<const std::byte> catalogueFile, MainState& state);
// Opens the catalogue file (created empty when missing), loads it and closes it again.
void loadCatalogue(Platform& platform, const DataFolders& folders, MainState& state);

// The catalogue list item of a slot: name, two blanks, "￥" and the price.
std::string catalogueListItem(const Product& product);
// The product chooser item: name, "[￥price]", 39 blanks, and the slot number in three digits,
// which lies beyond the visible width and gives the product back when an item is chosen.
std::string productChooserItem(const Product& product, int slot);

} // namespace qinghe
