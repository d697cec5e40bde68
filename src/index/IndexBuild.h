#pragma once

#include "platform/Platform.h"
#include "catalogue/Product.h"
#include "index/DateIndex.h"

#include <optional>
#include <span>
#include <string>

namespace qinghe {

// How the start-up index build ended.
struct BuildOutcome {
    // Every live record is in the index. When false the index is left empty.
    bool completed = false;
    // Set when the ledger exceeds a capacity of the index (or holds a record that cannot be live):
    // the message to show, naming the limit. Unset with `completed` false: the run ended while
    // the build let window events run.
    std::optional<std::string> refusal;
};

// Builds the whole index from the live records and the catalogue, walking the records once, then
// sorting the lists. Window events run after the first record and then about every 10 ms, during
// the sorts too; the build stops as soon as the run has ended meanwhile. Setting ViewReady and
// honouring ExitPending afterwards are the caller's.
BuildOutcome buildDateIndex(std::span<const LedgerRecord> records, const Catalogue& products, DateIndex& index,
                           Platform& platform);

} // namespace qinghe
