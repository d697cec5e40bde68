#pragma once

#include "storage/DataStore.h"
#include "storage/MainState.h"

#include <optional>
#include <span>
#include <string>

namespace qinghe {

// A live record the program could have written: product 1-511, minute 0-1439, a whole day from
// 1000-01-01 to 9999-12-30.
bool isSoundLiveRecord(const LedgerRecord& record);

// Reads every record of the ledger file once. Every record not marked deleted is live, SlotCount
// is the highest live slot, FreeSlots the marked slots below it in ascending order, and the
// prices of the live records go into IncomeTotal and ExpenseTotal. The count stored in the
// settings is not trusted: an interrupted write can leave it one off.
// Returns the message to show before the run ends when the file is damaged; then the state is
// left without records.
std::optional<std::string> loadLedger(std::span<const std::byte> ledgerFile, MainState& state);
std::optional<std::string> loadLedger(DataStore& store, MainState& state);

// Writes the live count to the settings file and its mirror when the stored one differs.
void reconcileLiveCount(DataStore& store, const MainState& state);

} // namespace qinghe
