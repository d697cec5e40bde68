#pragma once

#include "storage/DataStore.h"
#include "catalogue/Product.h"
#include "ledger/Ledger.h"

#include <optional>
#include <span>
#include <string>

namespace qinghe {

// Reads every record of the ledger file once. Every record not marked deleted is live, SlotCount
// is the highest live slot, FreeSlots the marked slots below it in ascending order, and the
// prices of the live records go into IncomeTotal and ExpenseTotal. The count stored in the
// settings is not trusted: an interrupted write can leave it one off.
// Returns the message to show before the run ends when the file is damaged; then the ledger is
// left without records.
std::optional<std::string> loadLedger(std::span<const std::byte> ledgerFile, const Catalogue& products, Ledger& ledger);
std::optional<std::string> loadLedger(DataStore& store, const Catalogue& products, Ledger& ledger);

// Writes the live count to the settings file and its mirror when the stored one differs.
void reconcileLiveCount(DataStore& store, const Ledger& ledger);

} // namespace qinghe
