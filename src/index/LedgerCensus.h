#pragma once

#include "storage/CalendarDate.h"
#include "index/RecordIndexList.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace qinghe {

// A day of the ledger with the year and month rows it counts in.
struct CensusDay {
    DayNumber day = 0;
    std::int32_t year = 0;
    std::int32_t yearRow = 0;
    std::int32_t month = 0;  // year x 100 + month
    std::int32_t monthRow = 0;
};

// The summary rows of a ledger, numbered in the order their first record is met, which is the
// order the index build fills them in.
struct LedgerCensus {
    std::vector<CensusDay> days;               // day rows
    std::vector<std::int32_t> dayRowOfRecord;  // per record, in the order of the records
    std::array<std::int32_t, kProductSlots> productRow{};  // for the products that occur
};

// Numbers the rows, or names the first capacity the ledger exceeds (then nothing may be built).
// A record that is not a sound live record makes the ledger damaged.
std::variant<LedgerCensus, std::string> takeCensus(std::span<const LedgerRecord> records);

} // namespace qinghe
