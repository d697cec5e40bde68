#include "ledger/TransactionEntry.h"

#include "ledger/EntryTexts.h"
#include "ledger/IndexAddition.h"
#include "storage/WriteTexts.h"

namespace qinghe {

EntryOutcome recordTransaction(DataStore& store, MainState& state, DateIndex& index, const RecordItem& record)
{
    if (std::optional<std::string> refusal = refusalToAdd(index, state, record))
        return {false, std::move(refusal)};

    const bool reusesFreeSlot = !state.FreeSlots.empty();
    const std::int32_t slot = reusesFreeSlot ? state.FreeSlots.front() : state.SlotCount + 1;
    const LedgerRecord stored{record.product, record.minute, static_cast<double>(record.day)};
    const WriteResult recordWrite = store.writeLedgerRecord(slot, stored);
    if (recordWrite == WriteResult::PrimaryFailed)
        return {false, std::string(texts::kWriteFailed)};

    if (reusesFreeSlot)
        state.FreeSlots.pop_front();
    else
        state.SlotCount = slot;
    state.countInTotals(record.product);
    state.Records.push_back(stored);
    addRecordToIndex(index, state, record);

    const WriteResult countWrite = store.writeLiveCount(state.LiveCount());
    EntryOutcome outcome{true, std::nullopt};
    // The record is on disk either way; a count that did not reach the settings file is
    // corrected at the next start, which counts the live records itself.
    if (countWrite == WriteResult::PrimaryFailed)
        outcome.message = std::string(texts::kCountWriteFailed);
    else if (recordWrite == WriteResult::MirrorFailed || countWrite == WriteResult::MirrorFailed)
        outcome.message = std::string(texts::kMirrorWriteFailed);
    return outcome;
}

} // namespace qinghe
