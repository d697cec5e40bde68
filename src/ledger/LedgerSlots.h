#pragma once

#include "index/RecordIndexList.h"
#include "ledger/Ledger.h"
#include "platform/Platform.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <unordered_map>

namespace qinghe {

// Where the live records lie in the ledger file, so that a deletion finds the lowest slot of its
// record without reading the file from the start each time.
//
// The file is read once, when a slot is first asked for. From then on the ledger is followed:
// entries take the free slots first in, first out and then the slots after SlotCount, so the slot
// of every record added since is known. A ledger that changed in any other way (cleared, loaded
// again) is read from the file again, and so is the file when the slot found no longer holds the
// record.
class LedgerSlots {
public:
    // The lowest slot of `file` that holds `record` live, checked in the file itself; nullopt
    // when the file holds no such record or cannot be read.
    std::optional<std::int32_t> lowestSlotOf(DataFile& file, const Ledger& ledger, const RecordItem& record);
    // `slot`, the one lowestSlotOf gave for `record`, was marked deleted and joined the free list.
    void slotFreed(const RecordItem& record, std::int32_t slot);

private:
    static std::uint64_t keyOf(const RecordItem& item);
    bool followEntries(const Ledger& ledger);
    bool readFile(DataFile& file, const Ledger& ledger);
    std::optional<std::int32_t> lowestKnownSlot(const RecordItem& record) const;

    bool read_ = false;
    std::unordered_multimap<std::uint64_t, std::int32_t> slots_;
    // The ledger as last followed.
    std::int32_t liveCount_ = 0;
    std::int32_t slotCount_ = 0;
    std::deque<std::int32_t> freeSlots_;
};

} // namespace qinghe
