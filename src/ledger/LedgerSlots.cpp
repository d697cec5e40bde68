/*
 * Keeps a keyed map from each record's (day, minute, product) to the file slots that hold it live,
 * so a deletion reads back only one slot. readFile builds the map from the whole file.
 * followEntries brings it up to date with entries made since, using the Ledger's counts and free
 * list. slotFreed updates it after a deletion. lowestSlotOf uses these steps and checks the chosen
 * slot in the file, rereading the file at most once when the check fails.
 */
#include "ledger/LedgerSlots.h"

#include <algorithm>
#include <vector>

namespace qinghe {

namespace {

// Slots are numbered from 1, so slot n starts at byte (n-1)*kLedgerRecordSize. A failed read
// counts as not holding the record.
bool holdsRecord(DataFile& file, std::int32_t slot, const RecordItem& record)
{
    LedgerRecordBytes bytes{};
    if (!file.readAt(static_cast<std::uint64_t>(slot - 1) * kLedgerRecordSize, bytes))
        return false;
    return decodeLedgerRecord(bytes) == ledgerRecordOf(record);
}

} // namespace

// Day goes in the upper 32 bits, minute in bits 16–31 and product in the low 16; each is cast
// through an unsigned type first so a negative value cannot spill into the other fields. Example:
// day 5, minute 90, product 3 gives (5<<32)|(90<<16)|3.
std::uint64_t LedgerSlots::keyOf(const RecordItem& item)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(item.day)) << 32)
        | (static_cast<std::uint64_t>(static_cast<std::uint16_t>(item.minute)) << 16) | static_cast<std::uint16_t>(item.product);
}

std::optional<std::int32_t> LedgerSlots::lowestSlotOf(DataFile& file, const Ledger& ledger, const RecordItem& record)
{
    // Tracks whether the map was just built from the file, so that a slot failing the check after
    // a fresh read ends the search instead of looping.
    bool freshFromFile = false;
    if (!followEntries(ledger)) {
        if (!readFile(file, ledger))
            return std::nullopt;
        freshFromFile = true;
    }
    for (;;) {
        const std::optional<std::int32_t> slot = lowestKnownSlot(record);
        if (slot && holdsRecord(file, *slot, record))
            return slot;
        // The file changed behind the program's back: what it holds now decides.
        if (freshFromFile || !readFile(file, ledger))
            return std::nullopt;
        freshFromFile = true;
    }
}

// Only the entry for this exact slot is removed, so other equal records keep their slots. The slot
// goes to the end of the free list, the same end deleteLedgerRecord uses, which keeps the two
// lists in the same order.
void LedgerSlots::slotFreed(const RecordItem& record, std::int32_t slot)
{
    const auto [first, last] = slots_.equal_range(keyOf(record));
    const auto found = std::find_if(first, last, [slot](const auto& entry) { return entry.second == slot; });
    if (found != last)
        slots_.erase(found);
    freeSlots_.push_back(slot);
    --liveCount_;
}

// Works out what changed since the last sync: added new live records, appended slots past the old
// SlotCount, and reused slots taken from the front of the free list. Example: followed live 10,
// slots 12, free [3,7]; ledger now live 12, SlotCount 13, FreeSlots [7]. Then added 2, appended 1,
// reused 1, and the two new records get slots 3 and 13.
bool LedgerSlots::followEntries(const Ledger& ledger)
{
    if (!read_)
        return false;
    const std::int64_t added = static_cast<std::int64_t>(ledger.LiveCount()) - liveCount_;
    const std::int64_t appended = static_cast<std::int64_t>(ledger.SlotCount) - slotCount_;
    const std::int64_t reused = added - appended;
    const auto knownFree = static_cast<std::int64_t>(freeSlots_.size());
    if (added < 0 || appended < 0 || reused < 0 || reused > knownFree
        || knownFree - reused != static_cast<std::int64_t>(ledger.FreeSlots.size()))
        return false;
    // What is left of the free list must be the end of the one followed.
    if (!ledger.FreeSlots.empty()
        && (ledger.FreeSlots.front() != freeSlots_[static_cast<std::size_t>(reused)] || ledger.FreeSlots.back() != freeSlots_.back()))
        return false;
    for (std::int64_t n = 0; n < added; ++n) {
        const std::int32_t slot =
            n < reused ? freeSlots_[static_cast<std::size_t>(n)] : slotCount_ + static_cast<std::int32_t>(n - reused) + 1;
        // New entries are pushed onto the end of Records in the order they were made, so the
        // records from index liveCount_ on are the ones added since the last sync.
        const LedgerRecord& entered = ledger.Records[static_cast<std::size_t>(liveCount_ + n)];
        slots_.emplace(keyOf(recordItemOf(entered)), slot);
    }
    freeSlots_.erase(freeSlots_.begin(), freeSlots_.begin() + static_cast<std::ptrdiff_t>(reused));
    liveCount_ = ledger.LiveCount();
    slotCount_ = ledger.SlotCount;
    return true;
}

// read_ is cleared first, so a failed read leaves the map marked unknown and the next call reads
// the file again. The counts and free list are taken from the Ledger, not counted from the file.
bool LedgerSlots::readFile(DataFile& file, const Ledger& ledger)
{
    read_ = false;
    slots_.clear();
    // Integer division drops a partial trailing record.
    std::vector<std::byte> bytes(static_cast<std::size_t>(file.size()));
    if (!file.readAt(0, bytes))
        return false;
    const std::size_t slotsInFile = bytes.size() / kLedgerRecordSize;
    slots_.reserve(slotsInFile);
    for (std::size_t index = 0; index < slotsInFile; ++index) {
        const LedgerRecord record = decodeLedgerRecord(std::span(bytes).subspan(index * kLedgerRecordSize).first<kLedgerRecordSize>());
        if (isSoundLiveRecord(record))
            slots_.emplace(keyOf(recordItemOf(record)), static_cast<std::int32_t>(index + 1));
    }
    liveCount_ = ledger.LiveCount();
    slotCount_ = ledger.SlotCount;
    freeSlots_ = ledger.FreeSlots;
    read_ = true;
    return true;
}

// Equal records cannot be told apart, so the lowest of their slots is the one named.
std::optional<std::int32_t> LedgerSlots::lowestKnownSlot(const RecordItem& record) const
{
    const auto [first, last] = slots_.equal_range(keyOf(record));
    if (first == last)
        return std::nullopt;
    return std::min_element(first, last, [](const auto& a, const auto& b) { return a.second < b.second; })->second;
}

} // namespace qinghe
