/*
 * Checks LedgerSlots::lowestSlotOf, which finds the lowest file slot holding a record equal to a
 * given item, and checks when it rescans the whole file. MemoryLedgerFile keeps the file in a byte
 * vector and counts reads longer than one record. loaded, enter and deleteAt mimic start-up, an
 * entry and a deletion, and deleteAt also reports the freed slot through slotFreed, so the lookups
 * can follow the ledger without rescanning.
 */
#include "ledger/LedgerSlots.h"

#include "IndexFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qinghe {
namespace {

using fixtures::record;

// A deleted record: product 1, minute 0, date the deletion mark.
const LedgerRecord kMarked{1, 0, static_cast<double>(kDeletionMarkDay)};

// A ledger file in memory that counts the reads of more than one record.
class MemoryLedgerFile final : public DataFile {
public:
    int longReads = 0;

    bool readAt(std::uint64_t offset, std::span<std::byte> out) override
    {
        // A read longer than one record is taken as a whole-file scan; single-record reads are not
        // counted.
        if (out.size() > kLedgerRecordSize)
            ++longReads;
        // Zero-filling first makes reads past the end return zeros and still succeed.
        std::fill(out.begin(), out.end(), std::byte{0});
        for (std::size_t i = 0; i < out.size() && offset + i < bytes_.size(); ++i)
            out[i] = bytes_[static_cast<std::size_t>(offset) + i];
        return true;
    }
    bool writeAt(std::uint64_t offset, std::span<const std::byte> in) override
    {
        // Grows the vector when a write ends past the current end, so writing slot n+1 extends the
        // file.
        bytes_.resize(std::max<std::size_t>(bytes_.size(), static_cast<std::size_t>(offset) + in.size()));
        std::copy(in.begin(), in.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
        return true;
    }
    std::uint64_t size() override { return bytes_.size(); }
    bool truncate(std::uint64_t size) override
    {
        bytes_.resize(static_cast<std::size_t>(size));
        return true;
    }

    void put(std::int32_t slot, const LedgerRecord& each)
    {
        // Slots are 1-based, so slot n's record starts at (n-1) × kLedgerRecordSize.
        writeAt(static_cast<std::uint64_t>(slot - 1) * kLedgerRecordSize, encodeLedgerRecord(each));
    }

private:
    std::vector<std::byte> bytes_;
};

// Loads a file as start-up does: live records in slot order, the marked slots below the last
// live one free.
Ledger loaded(MemoryLedgerFile& file, const std::vector<LedgerRecord>& slotsInFile)
{
    Ledger ledger;
    for (std::size_t i = 0; i < slotsInFile.size(); ++i) {
        const auto slot = static_cast<std::int32_t>(i + 1);
        file.put(slot, slotsInFile[i]);
        // Each marked slot is queued as free in file order, and SlotCount ends at the last live
        // slot.
        if (slotsInFile[i].date == kMarked.date) {
            ledger.FreeSlots.push_back(slot);
        } else {
            ledger.Records.push_back(slotsInFile[i]);
            ledger.SlotCount = slot;
        }
    }
    return ledger;
}

// An entry: the first free slot, or the one after the last.
void enter(MemoryLedgerFile& file, Ledger& ledger, const LedgerRecord& each)
{
    std::int32_t slot = ledger.SlotCount + 1;
    if (ledger.FreeSlots.empty())
        ledger.SlotCount = slot;
    else {
        // Free slots leave from the front. After loading {a, mark, b, a} and deleting slot 1, the
        // queue is 2 then 1, so the next three entries go to 2, 1 and then 5.
        slot = ledger.FreeSlots.front();
        ledger.FreeSlots.pop_front();
    }
    file.put(slot, each);
    ledger.Records.push_back(each);
}

// A deletion of the record in `slot`.
void deleteAt(MemoryLedgerFile& file, Ledger& ledger, LedgerSlots& slots, std::int32_t slot, const LedgerRecord& each)
{
    file.put(slot, {each.product, each.minute, kMarked.date});
    const auto found = std::find_if(ledger.Records.begin(), ledger.Records.end(),
                                    [&](const LedgerRecord& r) { return r.date == each.date && r.minute == each.minute && r.product == each.product; });
    *found = ledger.Records.back();
    ledger.Records.pop_back();
    ledger.FreeSlots.push_back(slot);
    // Reports the freed slot so LedgerSlots can update what it read before, with no new scan.
    slots.slotFreed(recordItemOf(each), slot);
}

TEST(LedgerSlotsTest, ReadsTheFileOnceAndThenFollowsEntriesAndDeletions)
{
    const LedgerRecord a = record(1, 2024, 1, 1);
    const LedgerRecord b = record(1, 2024, 1, 3);
    MemoryLedgerFile file;
    // Slots hold a, a deletion, b, a.
    Ledger ledger = loaded(file, {a, kMarked, b, a});
    LedgerSlots slots;

    ASSERT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(a)), 1);
    deleteAt(file, ledger, slots, 1, a);
    // With slot 1 freed, the other copy of a in slot 4 is now the lowest.
    EXPECT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(a)), 4) << "the other one of the two alike";

    // Into slot 2, slot 1, then after the last slot; one of them alike to b.
    const LedgerRecord x = record(2, 2025, 1, 1);
    const LedgerRecord y = record(2, 2025, 1, 2);
    for (const LedgerRecord& each : {x, y, b})
        enter(file, ledger, each);
    EXPECT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(x)), 2);
    EXPECT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(y)), 1);
    // The new copy of b sits in slot 5, but the original in slot 3 is lower.
    EXPECT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(b)), 3);
    deleteAt(file, ledger, slots, 3, b);
    EXPECT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(b)), 5);
    EXPECT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(record(2, 2030, 1, 1))), std::nullopt);
    // The item from 2030 is in no slot, which sends lowestSlotOf back to the file for a second
    // full read.
    EXPECT_EQ(file.longReads, 2) << "once at first, once more for the record the file does not hold";
}

TEST(LedgerSlotsTest, ALedgerChangedOtherwiseIsReadFromTheFileAgain)
{
    const LedgerRecord a = record(1, 2024, 1, 1);
    const LedgerRecord b = record(1, 2024, 1, 3);
    MemoryLedgerFile file;
    Ledger ledger = loaded(file, {a, b});
    LedgerSlots slots;
    ASSERT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(b)), 2);

    // Every record cleared, and one entered afresh into slot 1.
    ledger = Ledger{};
    file.put(2, {b.product, b.minute, kMarked.date});
    // The emptied ledger has no free slots and SlotCount 0, so b goes to slot 1 over a. With slot
    // 2 marked, no slot holds a.
    enter(file, ledger, b);
    EXPECT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(b)), 1);
    EXPECT_EQ(slots.lowestSlotOf(file, ledger, recordItemOf(a)), std::nullopt);
    // Three scans: the first lookup, the one after the ledger was replaced, and one more for a,
    // which the file no longer holds.
    EXPECT_EQ(file.longReads, 3);
}

} // namespace
} // namespace qinghe
