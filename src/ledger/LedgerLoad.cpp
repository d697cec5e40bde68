#include "ledger/LedgerLoad.h"

#include "storage/CalendarDate.h"
#include "storage/DataFolders.h"
#include "storage/StartupTexts.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace qinghe {

namespace {

std::string inLedgerFile(const std::string& what)
{
    return "账本文件 " + std::string(kLedgerFileName) + " " + what;
}

FileProblem damaged(const std::string& found)
{
    return {texts::damagedMessage(found), found};
}

// Damage, unless the stored count explains the live records the file holds.
std::optional<FileProblem> countProblem(std::size_t wholeRecords, bool tornAtEnd, std::int32_t live, std::int32_t stored)
{
    const std::int64_t difference = static_cast<std::int64_t>(live) - stored;
    if (difference == 0 || (!tornAtEnd && std::llabs(difference) == 1))
        return std::nullopt;
    const std::string counts = "只有" + std::to_string(live) + "条有效记录，而设置文件记录的是" + std::to_string(stored) + "条";
    if (tornAtEnd)
        return damaged(inLedgerFile("在第" + std::to_string(wholeRecords + 1) + "条记录中间被截断，" + counts));
    return damaged(inLedgerFile(counts + "，文件可能被截短、替换或改动过"));
}

} // namespace

std::optional<FileProblem> loadLedger(std::span<const std::byte> ledgerFile, std::int32_t storedLiveCount,
                                      const Catalogue& products, Ledger& ledger)
{
    const std::size_t slots = ledgerFile.size() / kLedgerRecordSize;
    std::vector<std::int32_t> markedSlots;
    // Nothing from an earlier load may survive: a stale SlotCount would put the next record past
    // a gap of zero bytes, which the next start reads as damage.
    ledger = Ledger{};
    ledger.Records.reserve(std::min<std::size_t>(slots, kRecordCapacity));
    for (std::size_t index = 0; index < slots; ++index) {
        const LedgerRecord record = decodeLedgerRecord(ledgerFile.subspan(index * kLedgerRecordSize).first<kLedgerRecordSize>());
        const std::int32_t slot = static_cast<std::int32_t>(index + 1);
        if (record.date == kDeletionMarkDate) {
            markedSlots.push_back(slot);
            continue;
        }
        if (!isSoundLiveRecord(record)) {
            ledger = Ledger{};
            return damaged(inLedgerFile("的第" + std::to_string(slot) + "条记录无法识别（商品、时间或日期超出范围）"));
        }
        // Slots beyond six digits cannot be numbered in the free list; deleted ones past the last
        // live record are never read, so only a live one there makes the ledger too large.
        if (slot > kRecordCapacity) {
            ledger = Ledger{};
            return FileProblem{std::string(texts::kTooManyRecords), {}};
        }
        ledger.Records.push_back(record);
        ledger.SlotCount = slot;
    }
    const bool tornAtEnd = ledgerFile.size() % kLedgerRecordSize != 0;
    if (std::optional<FileProblem> problem = countProblem(slots, tornAtEnd, ledger.LiveCount(), storedLiveCount)) {
        ledger = Ledger{};
        return problem;
    }
    for (const std::int32_t slot : markedSlots)
        if (slot < ledger.SlotCount)
            ledger.FreeSlots.push_back(slot);
    for (const LedgerRecord& record : ledger.Records)
        ledger.countInTotals(amountOf(products, record.product));
    return std::nullopt;
}

void reconcileLiveCount(DataStore& store, const Ledger& ledger)
{
    const std::optional<SettingsHeader> header = store.readSettingsHeader();
    if (header && header->liveCount != ledger.LiveCount())
        store.writeLiveCount(ledger.LiveCount());
}

} // namespace qinghe
