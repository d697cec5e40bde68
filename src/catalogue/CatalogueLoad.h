#pragma once

#include "platform/Platform.h"
#include "storage/DataFolders.h"
#include "catalogue/Product.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qinghe {

// Fills slots 1..511 from the catalogue file bytes. A damaged record loads as an empty slot
// and stays on disk as it is; the numbers of those slots are returned, in ascending order.
std::vector<int> loadCatalogue(std::span<const std::byte> catalogueFile, Catalogue& products);

// The one message naming the damaged slots and how to mend them.
std::string damagedProductsMessage(const std::vector<int>& slots);
struct CatalogueOpening {
    // The file was missing and has been created empty.
    bool createdEmpty = false;
    // Set when the file cannot be opened for reading and writing: the message refusing the start.
    std::optional<std::string> refusal;
    // Slots whose record is damaged and so loaded empty.
    std::vector<int> damagedSlots;
};

// Opens the catalogue file (created empty when missing), loads it and closes it again.
CatalogueOpening loadCatalogue(Platform& platform, const DataFolders& folders, Catalogue& products);

} // namespace qinghe
