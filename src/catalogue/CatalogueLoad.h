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
    // The file is missing: the catalogue is empty and the file is made when the start is accepted.
    bool missing = false;
    // Set when the file cannot be opened for reading and writing: the message refusing the start.
    std::optional<std::string> refusal;
    // Slots whose record is damaged and so loaded empty.
    std::vector<int> damagedSlots;
    // The slots the file holds a whole record for; the ones after them load empty.
    int wholeSlots = 0;
};

// Opens the catalogue file, loads it and closes it again; a missing one loads as empty.
CatalogueOpening loadCatalogue(Platform& platform, const DataFolders& folders, Catalogue& products);
// Makes the empty catalogue file of a start that found it missing.
void createMissingCatalogue(Platform& platform, const DataFolders& folders);
// The ledger has records of products beyond the end of a catalogue file holding `wholeSlots`.
std::string catalogueCutShortMessage(int wholeSlots);

} // namespace qinghe
