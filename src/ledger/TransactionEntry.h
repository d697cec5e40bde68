#pragma once

#include "catalogue/Product.h"
#include "index/DateIndex.h"
#include "ledger/Ledger.h"
#include "ledger/LiveCountWrite.h"
#include "storage/DataStore.h"

#include <optional>
#include <string>

namespace qinghe {

// Records one unit of a product at a day and minute: the slot first in the free list, or a new
// one after SlotCount; the record into the ledger file and its mirror; then the totals, the index
// and the live count in the settings file and its mirror. Refused before anything is written when
// a table cannot hold it or the ledger file cannot be written.
LedgerChange recordTransaction(DataStore& store, Ledger& ledger, const Catalogue& products, DateIndex& index,
                               const RecordItem& record);

// How many of a quantity were recorded, and what to tell the operator.
struct QuantityEntry {
    std::int32_t recorded = 0;
    std::optional<std::string> message;
};

// Records `copies` units of the same product at the same moment, one after another, each as
// recordTransaction does. Refused before anything is written when they would not all fit (the
// record capacity, the free and unused slots, the index); the first write that fails stops the
// rest, and the message then says how many were recorded.
QuantityEntry recordTransactions(DataStore& store, Ledger& ledger, const Catalogue& products, DateIndex& index,
                                 const RecordItem& record, std::int32_t copies);

} // namespace qinghe
