#pragma once

#include "catalogue/Product.h"
#include "index/DateIndex.h"
#include "ledger/Ledger.h"
#include "ledger/LiveCountWrite.h"
#include "storage/DataStore.h"

#include <optional>
#include <string>

namespace qinghe {

// Deletes one live record equal to `record`: the first of Records and the lowest slot of the
// ledger file that hold it. Both are found before anything changes, and nothing changes when
// either holds no such record or the ledger file cannot be written. Then the slot's date becomes
// the deletion mark in the ledger file and its mirror (product and minute kept), the slot joins
// the end of the free list, the last record of Records moves into the record's place, the
// record leaves the totals and the index, and the live count goes to the settings file and its
// mirror.
LedgerChange deleteLedgerRecord(DataStore& store, Ledger& ledger, const Catalogue& products, DateIndex& index,
                                const RecordItem& record);

} // namespace qinghe
