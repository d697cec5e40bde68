#pragma once

#include "storage/Currency.h"
#include "storage/RecordCodecs.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace qinghe {

// The live records in memory, where the next one goes in the ledger file, and their totals.
struct Ledger {
    std::vector<LedgerRecord> Records;   // live records in load order; its size is LiveCount
    std::int32_t SlotCount = 0;          // highest record number in use in the ledger file
    std::deque<std::int32_t> FreeSlots;  // deleted record numbers, reused first in, first out
    Currency IncomeTotal;
    Currency ExpenseTotal;
    // The settings file missed the last live count; it is written again before the next change.
    bool StoredCountStale = false;

    std::int32_t LiveCount() const { return static_cast<std::int32_t>(Records.size()); }
    // Counts one record worth `amount` in IncomeTotal, or in ExpenseTotal when it is negative.
    void countInTotals(Currency amount);
    // The inverse of countInTotals, for a deleted record.
    void uncountFromTotals(Currency amount);
};

// FreeSlots as the six-digit numbers joined without separators.
std::string freeSlotsText(const std::deque<std::int32_t>& freeSlots);

} // namespace qinghe
