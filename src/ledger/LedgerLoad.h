#pragma once

#include "catalogue/Product.h"
#include "ledger/Ledger.h"
#include "storage/DataStore.h"
#include "storage/FileProblem.h"

#include <cstdint>
#include <optional>
#include <span>

namespace qinghe {

// Reads every record of the ledger file once. Every record not marked deleted is live, SlotCount
// is the highest live slot, FreeSlots the marked slots below it in ascending order, and the
// prices of the live records go into IncomeTotal and ExpenseTotal.
// The count the settings file stored must explain the file: an entry cut short between its two
// writes leaves one live record more, a deletion cut short one fewer, and a record torn at the
// end of the file is an append cut short before its count. Anything else is damage: then the
// ledger is left without records.
std::optional<FileProblem> loadLedger(std::span<const std::byte> ledgerFile, std::int32_t storedLiveCount,
                                      const Catalogue& products, Ledger& ledger);

// Writes the live count to the settings file and its mirror when the stored one differs.
void reconcileLiveCount(DataStore& store, const Ledger& ledger);

} // namespace qinghe
