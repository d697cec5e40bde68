/*
 * Keeps the settings file's live count level with the ledger. A failed count write sets
 * StoredCountStale, which the next change must clear before it writes anything.
 */
#include "ledger/LiveCountWrite.h"

namespace qinghe {

bool storedCountIsLevel(DataStore& store, Ledger& ledger)
{
    if (!ledger.StoredCountStale)
        return true;
    // Only a failure of the primary file leaves the count stale; a failed mirror still counts as
    // written.
    ledger.StoredCountStale = store.writeLiveCount(ledger.LiveCount()) == WriteResult::PrimaryFailed;
    return !ledger.StoredCountStale;
}

std::optional<std::string> followWithLiveCount(DataStore& store, Ledger& ledger, WriteResult changeWrite,
                                               const KeptChangeTexts& texts)
{
    const WriteResult countWrite = store.writeLiveCount(ledger.LiveCount());
    ledger.StoredCountStale = countWrite == WriteResult::PrimaryFailed;
    if (ledger.StoredCountStale)
        return std::string(texts.countFailed);
    // A count failure takes precedence over a mirror failure in the message.
    if (changeWrite == WriteResult::MirrorFailed || countWrite == WriteResult::MirrorFailed)
        return std::string(texts.mirrorFailed);
    return std::nullopt;
}

} // namespace qinghe
