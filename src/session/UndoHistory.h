#pragma once

#include "index/RecordIndexList.h"

#include <cstdint>
#include <vector>

namespace qinghe {

// What 撤销 can take back: this run's entries and deletions, newest last.
enum class UndoKind {
    Entry,    // undone by deleting the records again
    Deletion, // undone by entering the same product, date and minute again
};

struct UndoStep {
    UndoKind kind = UndoKind::Entry;
    RecordItem record;
    // An entry of a quantity is one step over all its records.
    std::int32_t count = 1;
};

using UndoHistory = std::vector<UndoStep>;

} // namespace qinghe
