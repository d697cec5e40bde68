/*
 * Deletes a record in a set order. It finds the record in memory, finds its slot in the file,
 * brings the stored count level and writes the mark. Any failure before the mark lands returns
 * with nothing changed. Only after the mark is written are the totals, Records, the free list, the
 * slot map and the index updated.
 */
#include "ledger/RecordDeletion.h"

#include "index/IndexRemoval.h"
#include "ledger/DeletionTexts.h"
#include "ledger/LiveCountWrite.h"
#include "storage/WriteTexts.h"

#include <algorithm>

namespace qinghe {

LedgerChange deleteLedgerRecord(DataStore& store, Ledger& ledger, LedgerSlots& slots, const Catalogue& products,
                                   DateIndex& index, const RecordItem& record)
{
    const LedgerRecord stored = ledgerRecordOf(record);
    // Equal records cannot be told apart, so the first match in Records can stand for whichever
    // slot is marked.
    const auto inMemory = std::find_if(ledger.Records.begin(), ledger.Records.end(), [&](const LedgerRecord& each) { return each == stored; });
    if (inMemory == ledger.Records.end())
        return {false, std::string(texts::kRecordNotInLedger)};
    const std::optional<std::int32_t> slot = slots.lowestSlotOf(store.ledgerFile(), ledger, record);
    if (!slot)
        return {false, std::string(texts::kRecordNotInLedgerFile)};

    if (!storedCountIsLevel(store, ledger))
        return {false, std::string(texts::kWriteFailed)};

    // The mark keeps the product and minute and replaces the date with kDeletionMarkDate, which
    // loadLedger reads as a deleted slot.
    const WriteResult markWrite =
        store.writeLedgerRecord(*slot, {record.product, record.minute, kDeletionMarkDate});
    // A failed mirror does not stop the deletion; only a failed primary write does.
    if (markWrite == WriteResult::PrimaryFailed)
        return {false, std::string(texts::kWriteFailed)};

    const Currency amount = amountOf(products, record.product);
    ledger.uncountFromTotals(amount);
    *inMemory = ledger.Records.back();
    ledger.Records.pop_back();
    ledger.FreeSlots.push_back(*slot);
    slots.slotFreed(record, *slot);
    removeRecordFromIndex(index, products, record);

    // The mark is on disk either way; a count that did not reach the settings file is corrected
    // at the next start, which counts the live records itself.
    return {true, followWithLiveCount(store, ledger, markWrite, {texts::kDeletedButCountFailed, texts::kDeletedButMirrorFailed})};
}

} // namespace qinghe
