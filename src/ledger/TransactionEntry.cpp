#include "ledger/TransactionEntry.h"

#include "ledger/EntryTexts.h"
#include "index/IndexAddition.h"
#include "ledger/LiveCountWrite.h"
#include "storage/WriteTexts.h"

#include <algorithm>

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
    addRecordToIndex(index, products, record);

    // The record is on disk either way; a count that did not reach the settings file is
    // corrected at the next start, which counts the live records itself.
    return {true, followWithLiveCount(store, ledger, recordWrite, {texts::kCountWriteFailed, texts::kMirrorWriteFailed})};
}

namespace {

// Slots still free for new records: the deleted ones and those after SlotCount.
std::int64_t slotsLeft(const Ledger& ledger)
{
    return static_cast<std::int64_t>(ledger.FreeSlots.size()) + std::max(0, kRecordCapacity - ledger.SlotCount);
}

std::string stoppedAfter(std::int32_t recorded, std::int32_t copies, std::string_view why)
{
    return "数量" + std::to_string(copies) + "笔，已登记" + std::to_string(recorded) + "笔后停止：" + std::string(why);
}

} // namespace

QuantityEntry recordTransactions(DataStore& store, Ledger& ledger, const Catalogue& products, DateIndex& index,
                                 const RecordItem& record, std::int32_t copies)
{
    if (std::optional<std::string> refusal = refusalToAdd(index, ledger.LiveCount(), record, copies))
        return {0, std::move(refusal)};
    if (slotsLeft(ledger) < copies)
        return {0, capacityRefusal(IndexLimit::Records, texts::kIndexCannotRecord)};
    QuantityEntry entry;
    while (entry.recorded < copies) {
        LedgerChange one = recordTransaction(store, ledger, products, index, record);
        if (one.done)
            ++entry.recorded;
        if (one.message) {
            // A record that reached the ledger file but not all of its company stops the rest
            // too: the operator decides what to do before more is written.
            entry.message = copies == 1 || entry.recorded == copies ? std::move(one.message)
                                                                   : stoppedAfter(entry.recorded, copies, *one.message);
            break;
        }
    }
    return entry;
}

} // namespace qinghe
