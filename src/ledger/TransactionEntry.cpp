#include "ledger/TransactionEntry.h"

#include "ledger/EntryTexts.h"
#include "index/IndexAddition.h"
#include "ledger/LiveCountWrite.h"
#include "storage/WriteTexts.h"

namespace qinghe {

LedgerChange recordTransaction(DataStore& store, Ledger& ledger, const Catalogue& products, DateIndex& index,
                               const RecordItem& record)
{
    if (std::optional<std::string> refusal = refusalToAdd(index, ledger.LiveCount(), record))
        return {false, std::move(refusal)};

    if (!storedCountIsLevel(store, ledger))
        return {false, std::string(texts::kWriteFailed)};

    const bool reusesFreeSlot = !ledger.FreeSlots.empty();
    if (!reusesFreeSlot && ledger.SlotCount >= kRecordCapacity)
        return {false, capacityRefusal(IndexLimit::Records, texts::kIndexCannotRecord)};
    const std::int32_t slot = reusesFreeSlot ? ledger.FreeSlots.front() : ledger.SlotCount + 1;
    const LedgerRecord stored{record.product, record.minute, static_cast<double>(record.day)};
    const WriteResult recordWrite = store.writeLedgerRecord(slot, stored);
    if (recordWrite == WriteResult::PrimaryFailed)
        return {false, std::string(texts::kWriteFailed)};

    if (reusesFreeSlot)
        ledger.FreeSlots.pop_front();
    else
        ledger.SlotCount = slot;
    ledger.countInTotals(amountOf(products, record.product));
    ledger.Records.push_back(stored);
    ledger.RecordSlots.push_back(slot);
    addRecordToIndex(index, products, record);

    // The record is on disk either way; a count that did not reach the settings file is
    // corrected at the next start, which counts the live records itself.
    return {true, followWithLiveCount(store, ledger, recordWrite, {texts::kCountWriteFailed, texts::kMirrorWriteFailed})};
}

} // namespace qinghe
