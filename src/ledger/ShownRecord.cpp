/*
 * Turns a ledger-list row back into what a deletion needs: the confirmation text and the record
 * the row stands for.
 */
#include "ledger/ShownRecord.h"

#include "ledger/DeletionTexts.h"

namespace qinghe {

std::string deletionQuestion(const LedgerRow& row)
{
    // Only a shortened name has a tool-tip, so otherwise the caption is already the full name.
    const std::string& name = row.nameToolTip.empty() ? row.name : row.nameToolTip;
    return std::string(texts::kAskDeleteRecord) + name + std::string(texts::kAskDeleteAmount) + row.price
        + std::string(texts::kAskDeleteYuan) + row.dateTime;
}

std::optional<RecordItem> recordOfRow(const LedgerRecord& kept)
{
    if (kept.minute == -1 || !isSoundLiveRecord(kept))
        return std::nullopt;
    return recordItemOf(kept);
}

} // namespace qinghe
