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

} // namespace qinghe
