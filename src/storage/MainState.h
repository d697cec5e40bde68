#pragma once

#include "storage/Currency.h"
#include "storage/RecordCodecs.h"

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace qinghe {

inline constexpr std::int32_t kRecordCapacity = 100000;
// The sentinel in a password record: no password has been set.
inline constexpr std::string_view kPasswordNotSet = "fcbPIYD5210";

struct Product {
    std::string name;
    float price = 0.0F;
};

// Everything the main window holds for the whole run.
struct MainState {
    std::vector<LedgerRecord> Records;    // live records in load order; its size is LiveCount
    std::int32_t SlotCount = 0;           // highest record number in use in the ledger file
    std::deque<std::int32_t> FreeSlots;   // deleted record numbers, reused first in, first out
    std::array<Product, kCatalogueSlots + 1> Products{};  // entry 0 stays empty with price 0
    Currency IncomeTotal;
    Currency ExpenseTotal;

    std::string AdminPassword;
    std::string AccessPassword;
    std::string WindowTitle;
    bool AllowOthersToRecord = false;
    bool AllowOthersToDelete = false;
    // Set once the administrator password was verified or set in this run; never stored.
    bool AdministratorVerified = false;

    // Order column and direction per view: 0 the ledger list, 1-4 the year, month, day and
    // product reports.
    std::array<std::int16_t, 6> SortKey{};
    std::array<std::int16_t, 6> SortDesc{};
    std::int16_t ReportKind = -1; // the report kind last built; -1 forces a rebuild

    bool ViewReady = false;
    bool ExitPending = false;

    std::int32_t LiveCount() const { return static_cast<std::int32_t>(Records.size()); }
    // Counts one record of a product in IncomeTotal, or in ExpenseTotal when its price is negative.
    void countInTotals(std::int16_t product);
};

// FreeSlots as the six-digit numbers joined without separators.
std::string freeSlotsText(const std::deque<std::int32_t>& freeSlots);

} // namespace qinghe
