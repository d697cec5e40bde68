#pragma once

#include "index/RecordIndexList.h"
#include "ledger/Ledger.h"
#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace qinghe {

// Where a deletion finds its record: in Records, and in the ledger file.
struct RecordPlace {
    // The first record of Records equal to the one asked for; unset when there is none.
    std::optional<std::size_t> position;
    // The lowest slot of the file that holds it live, checked in the file itself; unset when the
    // file holds no such record or cannot be read.
    std::optional<std::int32_t> slot;
    // The record of Records known to lie in that slot: another one alike when the first one
    // equal lies in a higher slot.
    std::size_t slotOwner = 0;
};

// Finds `record` without reading the whole file: the slots of the records are known from the
// load and followed since, so only the one slot named is read back. A file that no longer holds
// the record there (changed behind the program's back), or a ledger whose slots are not known,
// is read from its first slot up to the first one that holds it.
// `alike` is how many live records equal it, as the index counts them: the search of Records
// stops once it has met them all.
RecordPlace placeOf(DataFile& file, const Ledger& ledger, const RecordItem& record, std::size_t alike);

// Takes the record at `place.position` out of Records, the last record moving into its place,
// and keeps every other record's slot true: when the slot marked was that of another record
// alike, that one takes over the slot of the record taken out.
void removeRecordAt(Ledger& ledger, const RecordPlace& place);

} // namespace qinghe
