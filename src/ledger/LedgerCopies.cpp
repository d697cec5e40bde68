#include "ledger/LedgerCopies.h"

#include "ledger/Ledger.h"
#include "storage/ByteCompare.h"
#include "storage/CalendarDate.h"

namespace qinghe {

namespace {

bool isDeletionMark(const LedgerRecord& record)
{
    return record.date == static_cast<double>(kDeletionMarkDay);
}

LedgerRecord recordAt(std::span<const std::byte> file, std::size_t slotStart)
{
    return decodeLedgerRecord(file.subspan(slotStart).first<kLedgerRecordSize>());
}

// The one slot that differs, whole in both copies: a deletion the mirror missed, or a slot the
// file has filled where the mirror holds a free one, or none at all (zeros: a failed mirror write
// left a gap that a later append reached past).
bool oneChangeInSlot(const LedgerRecord& inFile, const LedgerRecord& inMirror)
{
    if (isDeletionMark(inMirror) || inMirror == LedgerRecord{})
        return true;
    return isDeletionMark(inFile) && inFile.product == inMirror.product && inFile.minute == inMirror.minute;
}

} // namespace

bool ledgerCopiesOneChangeApart(std::span<const std::byte> ledgerFile, std::span<const std::byte> mirror)
{
    if (ledgerFile.size() < mirror.size())
        return false;
    const std::size_t first = firstDifference(ledgerFile, mirror);
    if (first == ledgerFile.size())
        return true;
    const std::size_t slotStart = first - first % kLedgerRecordSize;
    const std::size_t slotEnd = slotStart + kLedgerRecordSize;
    // Nothing may differ past the slot, and the file may reach past its mirror within it alone.
    if (ledgerFile.size() > std::max(slotEnd, mirror.size()))
        return false;
    if (slotEnd < mirror.size()
        && firstDifference(ledgerFile.subspan(slotEnd), mirror.subspan(slotEnd)) != mirror.size() - slotEnd)
        return false;
    // A slot the mirror holds only in part, or not at all, is an append the mirror missed.
    if (mirror.size() < slotEnd || ledgerFile.size() < slotEnd)
        return true;
    return oneChangeInSlot(recordAt(ledgerFile, slotStart), recordAt(mirror, slotStart));
}

std::string ledgerCopySummary(std::span<const std::byte> ledgerFile, const Catalogue& products)
{
    Ledger totals;
    std::size_t live = 0;
    std::size_t unreadable = 0;
    for (std::size_t at = 0; at + kLedgerRecordSize <= ledgerFile.size(); at += kLedgerRecordSize) {
        const LedgerRecord record = recordAt(ledgerFile, at);
        if (isDeletionMark(record))
            continue;
        if (!isSoundLiveRecord(record)) {
            ++unreadable;
            continue;
        }
        ++live;
        totals.countInTotals(amountOf(products, record.product));
    }
    std::string summary = std::to_string(live) + "条有效记录";
    if (unreadable > 0)
        summary += "（另有" + std::to_string(unreadable) + "条无法识别）";
    return summary + "，总收入" + formatAmount(totals.IncomeTotal, 1) + "元，总支出" + formatAmount(totals.ExpenseTotal, 1) + "元";
}

} // namespace qinghe
