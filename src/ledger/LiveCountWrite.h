#pragma once

#include "ledger/Ledger.h"
#include "storage/DataStore.h"

#include <optional>
#include <string>
#include <string_view>

namespace qinghe {

// How a change of the ledger (an entry, a deletion) ended.
struct LedgerChange {
    bool done = false;
    // Shown to the operator: why nothing was changed, or what could not be written after the
    // change itself was saved.
    std::optional<std::string> message;
};

// What to tell the operator when a change of the ledger file was kept but the files around it
// could not all follow.
struct KeptChangeTexts {
    std::string_view countFailed;  // the settings file did not take the new live count
    std::string_view mirrorFailed; // a mirror did not take the change or the count
};

// Before the ledger file changes: a count the settings file missed earlier is written first.
// The next start accepts a stored count one off, as one change cut short leaves it, but no more;
// so while the count cannot be brought level, no further change is made. False then.
bool storedCountIsLevel(DataStore& store, Ledger& ledger);

// After a record or a deletion mark was written (`changeWrite`): the live count goes to the
// settings file and its mirror. The message to show, if any.
std::optional<std::string> followWithLiveCount(DataStore& store, Ledger& ledger, WriteResult changeWrite,
                                               const KeptChangeTexts& texts);

} // namespace qinghe
