/*
 * Rebuilds the in-memory ledger from the ledger file's bytes: the live records, the slot count,
 * the free slots and the totals. It also brings the count stored in the settings in line with
 * them. loadLedger walks fixed 12-byte slots numbered from 1 and stops at the first unsound record
 * or when capacity is reached. Free slots and totals are derived only after the whole walk
 * succeeds.
 */
#include "storage/LedgerLoad.h"

#include "storage/CalendarDate.h"
#include "storage/StartupTexts.h"

#include <vector>

namespace qinghe {

bool isSoundLiveRecord(const LedgerRecord& record)
{
    return record.product >= 1 && record.product <= kCatalogueSlots && record.minute >= 0 && record.minute <= 1439
        && isLedgerDate(record.date);
}

std::optional<std::string> loadLedger(std::span<const std::byte> ledgerFile, MainState& state)
{
    // For example, 29 bytes give two slots and the five trailing bytes are skipped.
    const std::size_t slots = ledgerFile.size() / kLedgerRecordSize; // a torn last record was never counted
    std::vector<std::int32_t> markedSlots;
    // Nothing from an earlier load may survive: a stale SlotCount would put the next record past
    // a gap of zero bytes, which the next start reads as damage.
    state.Records.clear();
    state.SlotCount = 0;
    state.FreeSlots.clear();
    state.Records.reserve(kRecordCapacity);
    for (std::size_t index = 0; index < slots; ++index) {
        const LedgerRecord record = decodeLedgerRecord(ledgerFile.subspan(index * kLedgerRecordSize).first<kLedgerRecordSize>());
        const std::int32_t slot = static_cast<std::int32_t>(index + 1);
        if (record.date == static_cast<double>(kDeletionMarkDay)) {
            markedSlots.push_back(slot);
            continue;
        }
        if (!isSoundLiveRecord(record) || state.LiveCount() == kRecordCapacity) {
            // A sound record can only have failed here on capacity, so soundness tells the two
            // messages apart.
            const bool tooMany = isSoundLiveRecord(record);
            state.Records.clear();
            state.SlotCount = 0;
            return std::string(tooMany ? texts::kTooManyRecords : texts::kDataDamaged);
        }
        state.Records.push_back(record);
        state.SlotCount = slot;
    }
    // Marked slots after the last live one are dropped. For slots live, marked, live, marked,
    // marked, SlotCount is 3 and FreeSlots holds only 2.
    for (const std::int32_t slot : markedSlots)
        if (slot < state.SlotCount)
            state.FreeSlots.push_back(slot);
    // Totals are rebuilt from scratch, so totals left from an earlier load are not added twice.
    state.IncomeTotal = {};
    state.ExpenseTotal = {};
    for (const LedgerRecord& record : state.Records)
        state.countInTotals(record.product);
    return std::nullopt;
}

std::optional<std::string> loadLedger(DataStore& store, MainState& state)
{
    DataFile& file = store.ledgerFile();
    std::vector<std::byte> bytes(static_cast<std::size_t>(file.size()));
    if (!file.readAt(0, bytes))
        return std::string(texts::kDataUnreadable);
    return loadLedger(bytes, state);
}

void reconcileLiveCount(DataStore& store, const MainState& state)
{
    // When the header cannot be read, nothing is written.
    const std::optional<SettingsHeader> header = store.readSettingsHeader();
    if (header && header->liveCount != state.LiveCount())
        store.writeLiveCount(state.LiveCount());
}

} // namespace qinghe
