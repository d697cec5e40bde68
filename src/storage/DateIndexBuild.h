#pragma once

#include "platform/Platform.h"
#include "storage/DateIndex.h"
#include "storage/MainState.h"

#include <optional>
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

// Builds the whole index from `state.Records` and the catalogue `state.Products`, walking the
// records once. Window events run after the first record and then about every 10 ms; the build
// stops as soon as the run has ended meanwhile. Setting ViewReady and honouring ExitPending
// afterwards are the caller's.
BuildOutcome buildDateIndex(const MainState& state, DateIndex& index, Platform& platform);

} // namespace qinghe
