#include "ledger/LedgerLoad.h"

#include "storage/CalendarDate.h"
#include "storage/StartupTexts.h"

#include <vector>

namespace qinghe {

std::optional<std::string> loadLedger(std::span<const std::byte> ledgerFile, const Catalogue& products, Ledger& ledger)
{
    const std::size_t slots = ledgerFile.size() / kLedgerRecordSize; // a torn last record was never counted
    std::vector<std::int32_t> markedSlots;
    // Nothing from an earlier load may survive: a stale SlotCount would put the next record past
    // a gap of zero bytes, which the next start reads as damage.
    ledger.Records.clear();
    ledger.SlotCount = 0;
    ledger.FreeSlots.clear();
    ledger.Records.reserve(kRecordCapacity);
    for (std::size_t index = 0; index < slots; ++index) {
        const LedgerRecord record = decodeLedgerRecord(ledgerFile.subspan(index * kLedgerRecordSize).first<kLedgerRecordSize>());
        const std::int32_t slot = static_cast<std::int32_t>(index + 1);
        if (record.date == static_cast<double>(kDeletionMarkDay)) {
            markedSlots.push_back(slot);
            continue;
        }
        if (!isSoundLiveRecord(record) || ledger.LiveCount() == kRecordCapacity) {
            const bool tooMany = isSoundLiveRecord(record);
            ledger.Records.clear();
            ledger.SlotCount = 0;
            return std::string(tooMany ? texts::kTooManyRecords : texts::kDataDamaged);
        }
        ledger.Records.push_back(record);
        ledger.SlotCount = slot;
    }
    for (const std::int32_t slot : markedSlots)
        if (slot < ledger.SlotCount)
            ledger.FreeSlots.push_back(slot);
    ledger.IncomeTotal = {};
    ledger.ExpenseTotal = {};
    for (const LedgerRecord& record : ledger.Records)
        ledger.countInTotals(amountOf(products, record.product));
    return std::nullopt;
}

std::optional<std::string> loadLedger(DataStore& store, const Catalogue& products, Ledger& ledger)
{
    DataFile& file = store.ledgerFile();
    std::vector<std::byte> bytes(static_cast<std::size_t>(file.size()));
    if (!file.readAt(0, bytes))
        return std::string(texts::kDataUnreadable);
    return loadLedger(bytes, products, ledger);
}

void reconcileLiveCount(DataStore& store, const Ledger& ledger)
{
    const std::optional<SettingsHeader> header = store.readSettingsHeader();
    if (header && header->liveCount != ledger.LiveCount())
        store.writeLiveCount(ledger.LiveCount());
}

} // namespace qinghe
