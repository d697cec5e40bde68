#include "ledger/RecordDeletion.h"

#include "index/IndexRemoval.h"
#include "ledger/DeletionTexts.h"
#include "ledger/LedgerSlots.h"
#include "ledger/LiveCountWrite.h"
#include "storage/WriteTexts.h"

namespace qinghe {

LedgerChange deleteLedgerRecord(DataStore& store, Ledger& ledger, const Catalogue& products, DateIndex& index,
                                const RecordItem& record)
{
    const RecordPlace place = placeOf(store.ledgerFile(), ledger, record, index.RecordLists[0].count(record));
    if (!place.position)
        return {false, std::string(texts::kRecordNotInLedger)};
    const std::optional<std::int32_t> slot = place.slot;
    if (!slot)
        return {false, std::string(texts::kRecordNotInLedgerFile)};

    if (!storedCountIsLevel(store, ledger))
        return {false, std::string(texts::kWriteFailed)};

    const WriteResult markWrite =
        store.writeLedgerRecord(*slot, {record.product, record.minute, kDeletionMarkDate});
    if (markWrite == WriteResult::PrimaryFailed)
        return {false, std::string(texts::kWriteFailed)};

    const Currency amount = amountOf(products, record.product);
    ledger.uncountFromTotals(amount);
    removeRecordAt(ledger, place);
    ledger.FreeSlots.push_back(*slot);
    removeRecordFromIndex(index, products, record);

    // The mark is on disk either way; a count that did not reach the settings file is corrected
    // at the next start, which counts the live records itself.
    return {true, followWithLiveCount(store, ledger, markWrite, {texts::kDeletedButCountFailed, texts::kDeletedButMirrorFailed})};
}

} // namespace qinghe
