#include "ledger/LedgerSlots.h"

#include "IndexFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qinghe {
namespace {

using fixtures::record;

const LedgerRecord kMarked{1, 0, static_cast<double>(kDeletionMarkDay)};

// A ledger file in memory that counts the reads of more than one record.
class MemoryLedgerFile final : public DataFile {
public:
    int longReads = 0;

    bool readAt(std::uint64_t offset, std::span<std::byte> out) override
    {
        if (out.size() > kLedgerRecordSize)
            ++longReads;
        std::fill(out.begin(), out.end(), std::byte{0});
        for (std::size_t i = 0; i < out.size() && offset + i < bytes_.size(); ++i)
            out[i] = bytes_[static_cast<std::size_t>(offset) + i];
        return true;
    }
    bool writeAt(std::uint64_t offset, std::span<const std::byte> in) override
    {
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
        writeAt(static_cast<std::uint64_t>(slot - 1) * kLedgerRecordSize, encodeLedgerRecord(each));
    }

private:
    std::vector<std::byte> bytes_;
};

// Loads a file as start-up does: live records in slot order with their slots, the marked slots
// below the last live one free.
Ledger loaded(MemoryLedgerFile& file, const std::vector<LedgerRecord>& slotsInFile)
{
    Ledger ledger;
    for (std::size_t i = 0; i < slotsInFile.size(); ++i) {
        const auto slot = static_cast<std::int32_t>(i + 1);
        file.put(slot, slotsInFile[i]);
        if (slotsInFile[i].date == kMarked.date) {
            ledger.FreeSlots.push_back(slot);
        } else {
            ledger.Records.push_back(slotsInFile[i]);
            ledger.RecordSlots.push_back(slot);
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
        slot = ledger.FreeSlots.front();
        ledger.FreeSlots.pop_front();
    }
    file.put(slot, each);
    ledger.Records.push_back(each);
    ledger.RecordSlots.push_back(slot);
}

std::size_t alikeIn(const Ledger& ledger, const LedgerRecord& each)
{
    return static_cast<std::size_t>(std::count(ledger.Records.begin(), ledger.Records.end(), each));
}

// A deletion of `each` as the ledger finds it; the slot marked.
std::optional<std::int32_t> deleteOne(MemoryLedgerFile& file, Ledger& ledger, const LedgerRecord& each)
{
    const RecordPlace place = placeOf(file, ledger, recordItemOf(each), alikeIn(ledger, each));
    if (!place.position || !place.slot)
        return std::nullopt;
    file.put(*place.slot, {each.product, each.minute, kMarked.date});
    removeRecordAt(ledger, place);
    ledger.FreeSlots.push_back(*place.slot);
    return place.slot;
}

// Every record of Records lies in the slot RecordSlots names for it.
void expectSlotsTrue(MemoryLedgerFile& file, const Ledger& ledger)
{
    ASSERT_TRUE(ledger.slotsKnown());
    for (std::size_t i = 0; i < ledger.Records.size(); ++i) {
        LedgerRecordBytes bytes{};
        file.readAt(static_cast<std::uint64_t>(ledger.RecordSlots[i] - 1) * kLedgerRecordSize, bytes);
        EXPECT_EQ(decodeLedgerRecord(bytes), ledger.Records[i]) << "record " << i;
    }
}

TEST(LedgerSlotsTest, SlotsKnownFromTheLoadFollowEntriesAndDeletionsWithoutReadingTheFile)
{
    const LedgerRecord a = record(1, 2024, 1, 1);
    const LedgerRecord b = record(1, 2024, 1, 3);
    const LedgerRecord x = record(2, 2025, 1, 1);
    MemoryLedgerFile file;
    Ledger ledger = loaded(file, {x, a, kMarked, b, a});

    // x leaves position 0 to the a of slot 5, so the first a of Records is no longer the lowest.
    EXPECT_EQ(deleteOne(file, ledger, x), 1);
    ASSERT_EQ(ledger.Records[0], a);
    EXPECT_EQ(deleteOne(file, ledger, a), 2) << "the lowest slot of the two alike";
    expectSlotsTrue(file, ledger);
    EXPECT_EQ(deleteOne(file, ledger, a), 5);

    // Into the free slots 3, 1, 2 and 5, first in, first out; one of them alike to b.
    const LedgerRecord y = record(2, 2025, 1, 2);
    for (const LedgerRecord& each : {x, y, b, a})
        enter(file, ledger, each);
    expectSlotsTrue(file, ledger);
    EXPECT_EQ(deleteOne(file, ledger, b), 2);
    EXPECT_EQ(deleteOne(file, ledger, b), 4);
    EXPECT_EQ(deleteOne(file, ledger, a), 5);
    expectSlotsTrue(file, ledger);
    EXPECT_EQ(placeOf(file, ledger, recordItemOf(record(2, 2030, 1, 1)), 0).position, std::nullopt);
    EXPECT_EQ(file.longReads, 0);
}

TEST(LedgerSlotsTest, WhereSlotsAreUnknownOrTheFileChangedTheFileDecides)
{
    const LedgerRecord a = record(1, 2024, 1, 1);
    const LedgerRecord b = record(1, 2024, 1, 3);
    const LedgerRecord other = record(2, 2024, 2, 2);
    MemoryLedgerFile file;
    Ledger ledger = loaded(file, {a, b, b});

    // b moved out of slot 2 behind the program's back.
    file.put(2, other);
    RecordPlace place = placeOf(file, ledger, recordItemOf(b), 2);
    EXPECT_EQ(place.position, 1U);
    EXPECT_EQ(place.slot, 3);
    EXPECT_EQ(file.longReads, 1);

    file.put(3, other);
    EXPECT_EQ(placeOf(file, ledger, recordItemOf(b), 2).slot, std::nullopt) << "the file holds no b";

    // A ledger that does not know its slots looks for every record in the file.
    ledger.RecordSlots.clear();
    place = placeOf(file, ledger, recordItemOf(a), 1);
    EXPECT_EQ(place.slot, 1);
    removeRecordAt(ledger, place);
    EXPECT_EQ(ledger.Records, (std::vector<LedgerRecord>{b, b}));
    EXPECT_TRUE(ledger.RecordSlots.empty());
}

} // namespace
} // namespace qinghe
