#pragma once

#include "storage/CalendarDate.h"
#include "catalogue/Product.h"
#include "storage/RecordCodecs.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace qinghe::bench {

// A catalogue of 511 named products, every tenth one an expense.
inline Catalogue generatedCatalogue()
{
    Catalogue products{};
    for (int slot = 1; slot <= kCatalogueSlots; ++slot)
        products[static_cast<std::size_t>(slot)] = {"商品" + std::to_string(slot), slot % 10 == 0 ? -2.5F : 0.5F * static_cast<float>(slot)};
    return products;
}

// The ledgers measured: 100000 live records, and the largest the program takes, 999999 slots of
// which every hundredth was deleted.
inline constexpr int kLargeLedgerSlots = 999999;
inline constexpr int deletedEveryFor(int slots)
{
    return slots > 100000 ? 100 : 0;
}
inline constexpr int liveRecordsIn(int slots)
{
    return deletedEveryFor(slots) == 0 ? slots : slots - slots / deletedEveryFor(slots);
}

// The bytes of a ledger file of `count` slots spread over five years and 511 products; in a large
// one every hundredth slot is marked deleted.
inline std::vector<std::byte> generatedLedgerFile(int count)
{
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> product(1, kCatalogueSlots);
    std::uniform_int_distribution<int> minute(0, 1439);
    std::uniform_int_distribution<int> day(dayFromCivil(2021, 1, 1), dayFromCivil(2025, 12, 31));
    std::vector<std::byte> file(static_cast<std::size_t>(count) * kLedgerRecordSize);
    const int deletedEvery = deletedEveryFor(count);
    for (int i = 0; i < count; ++i) {
        const bool deleted = deletedEvery != 0 && i % deletedEvery == deletedEvery - 1;
        const LedgerRecord record{static_cast<std::int16_t>(product(random)), static_cast<std::int16_t>(minute(random)),
                                  deleted ? static_cast<double>(kDeletionMarkDay) : static_cast<double>(day(random))};
        const LedgerRecordBytes bytes = encodeLedgerRecord(record);
        std::memcpy(file.data() + static_cast<std::size_t>(i) * kLedgerRecordSize, bytes.data(), bytes.size());
    }
    return file;
}

} // namespace qinghe::bench
