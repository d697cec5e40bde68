#include "ledger/LedgerSlots.h"

#include <algorithm>
#include <array>

namespace qinghe {

namespace {

bool holdsRecord(DataFile& file, std::int32_t slot, const LedgerRecord& record)
{
    LedgerRecordBytes bytes{};
    return file.readAt(static_cast<std::uint64_t>(slot - 1) * kLedgerRecordSize, bytes) && decodeLedgerRecord(bytes) == record;
}

// The file read from its first slot on, a few thousand records at a time, up to the first slot
// that holds `record`.
std::optional<std::int32_t> firstSlotHolding(DataFile& file, const LedgerRecord& record)
{
    constexpr std::size_t kRecordsPerRead = 4096;
    std::array<std::byte, kRecordsPerRead * kLedgerRecordSize> bytes{};
    const std::uint64_t slotsInFile = file.size() / kLedgerRecordSize;
    for (std::uint64_t first = 0; first < slotsInFile && first < static_cast<std::uint64_t>(kRecordCapacity); first += kRecordsPerRead) {
        const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(kRecordsPerRead, slotsInFile - first));
        const std::span<std::byte> chunk = std::span(bytes).first(count * kLedgerRecordSize);
        if (!file.readAt(first * kLedgerRecordSize, chunk))
            return std::nullopt;
        for (std::size_t i = 0; i < count; ++i)
            if (decodeLedgerRecord(chunk.subspan(i * kLedgerRecordSize).first<kLedgerRecordSize>()) == record)
                return static_cast<std::int32_t>(first + i + 1);
    }
    return std::nullopt;
}

// The first position from `from` on that holds `wanted`; the end of Records when none does.
std::size_t nextAlike(const std::vector<LedgerRecord>& records, std::size_t from, const LedgerRecord& wanted)
{
    // Nearly every record differs in its date, so the dates of a few records at a time are
    // compared before anything branches: the search runs at the speed of memory.
    constexpr std::size_t kStride = 8;
    const double date = wanted.date;
    for (std::size_t at = from; at < records.size(); at += kStride) {
        const std::size_t end = std::min(at + kStride, records.size());
        bool dateMet = false;
        for (std::size_t each = at; each < end; ++each)
            dateMet |= records[each].date == date;
        if (dateMet)
            for (std::size_t each = at; each < end; ++each)
                if (records[each] == wanted)
                    return each;
    }
    return records.size();
}

} // namespace

RecordPlace placeOf(DataFile& file, const Ledger& ledger, const RecordItem& record, std::size_t alike)
{
    const LedgerRecord wanted = ledgerRecordOf(record);
    const std::vector<LedgerRecord>& records = ledger.Records;
    const std::size_t first = nextAlike(records, 0, wanted);
    if (first == records.size())
        return {};
    RecordPlace place{first, std::nullopt, first};
    if (ledger.slotsKnown()) {
        // Records alike cannot be told apart, but the file must lose the lowest of their slots.
        std::size_t at = first;
        for (std::size_t met = 1; met < alike; ++met) {
            at = nextAlike(records, at + 1, wanted);
            if (at == records.size())
                break;
            if (ledger.RecordSlots[at] < ledger.RecordSlots[place.slotOwner])
                place.slotOwner = at;
        }
        const std::int32_t known = ledger.RecordSlots[place.slotOwner];
        if (holdsRecord(file, known, wanted)) {
            place.slot = known;
            return place;
        }
        place.slotOwner = *place.position;
    }
    // The slots are not known, or the file changed behind the program's back: what it holds now
    // decides.
    place.slot = firstSlotHolding(file, wanted);
    return place;
}

void removeRecordAt(Ledger& ledger, const RecordPlace& place)
{
    const std::size_t position = *place.position;
    if (ledger.slotsKnown()) {
        std::vector<std::int32_t>& slots = ledger.RecordSlots;
        slots[place.slotOwner] = slots[position];
        slots[position] = slots.back();
        slots.pop_back();
    }
    ledger.Records[position] = ledger.Records.back();
    ledger.Records.pop_back();
}

} // namespace qinghe
