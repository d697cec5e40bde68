/*
 * Tests deleting ledger records. Each case writes a ledger file and its settings count to disk,
 * then loads them into the in-memory ledger, catalogue and date index that start-up builds. It
 * deletes through deleteLedgerRecord and checks the primary file and its mirror. Freed slots join
 * the ledger's FreeSlots queue in the order they were freed, and later entries take them from the
 * front. The cases cover slot numbers above the 16-bit range, entries that reused freed slots, a
 * file changed by another program, and a record memory does not hold.
 */
#include "ledger/RecordDeletion.h"

#include "FileFixtures.h"
#include "IndexFixtures.h"
#include "ScriptedFixtures.h"
#include "ledger/DeletionTexts.h"
#include "ledger/LedgerLoad.h"
#include "ledger/TransactionEntry.h"
#include "storage/InstalledFiles.h"
#include "storage/LittleEndian.h"

#include <gtest/gtest.h>

namespace qinghe {
namespace {

using fixtures::record;

// A slot whose date is the deletion mark; open and the tests count such a slot as free, not live.
const LedgerRecord kMarked{1, 0, static_cast<double>(kDeletionMarkDay)};

bool sameRecord(const LedgerRecord& a, const LedgerRecord& b)
{
    return a.product == b.product && a.minute == b.minute && a.date == b.date;
}

// A ledger file opened and loaded as start-up leaves it, with its mirror.
class RecordDeletionTest : public ::testing::Test {
protected:
    void open(const std::vector<LedgerRecord>& slotsInFile)
    {
        std::vector<std::byte> file;
        std::int32_t live = 0;
        for (const LedgerRecord& each : slotsInFile) {
            fixtures::append(file, encodeLedgerRecord(each));
            // Only the date decides liveness, so {a, kMarked, b} gives a live count of 2.
            live += each.date == kMarked.date ? 0 : 1;
        }
        fixtures::writeWholeFile(store.primaryPath(MirroredFile::Ledger), file);
        std::vector<std::byte> settings = installedSettingsFile();
        // The count goes into the settings before loading, and loadLedger is handed the same
        // number, so the two agree and loading reports no error.
        writeLittleEndian(std::span<std::byte>(settings), kLiveCountOffset, live);
        fixtures::writeWholeFile(store.primaryPath(MirroredFile::Settings), settings);
        ASSERT_EQ(store.openPrimaries(), std::nullopt);
        // expectMarked reads the mirror ledger too, so the mirrors are opened here along with the
        // primaries.
        store.openMirrors();
        const std::optional<std::vector<std::byte>> bytes = store.readPrimary(MirroredFile::Ledger);
        ASSERT_TRUE(bytes);
        ASSERT_EQ(loadLedger(*bytes, live, products, ledger), std::nullopt);
        // The date index is built from the loaded records, so a test can check what a delete
        // leaves in it.
        buildDateIndex(ledger.Records, products, index, scripted.platform);
    }

    LedgerChange remove(const LedgerRecord& each)
    {
        return deleteLedgerRecord(store, ledger, products, index, recordItemOf(each));
    }
    void enter(const LedgerRecord& each)
    {
        ASSERT_TRUE(recordTransaction(store, ledger, products, index, recordItemOf(each)).done);
    }
    // Changes the ledger file as another program would.
    void overwrite(std::int32_t slot, const LedgerRecord& each)
    {
        // Slots are numbered from 1, so slot 2 starts at byte kLedgerRecordSize.
        ASSERT_TRUE(store.ledgerFile().writeAt(static_cast<std::uint64_t>(slot - 1) * kLedgerRecordSize, encodeLedgerRecord(each)));
    }
    LedgerRecord inFile(const std::string& path, std::int32_t slot) const
    {
        const std::vector<std::byte> bytes = fixtures::readWholeFile(path);
        // The same 1-based slot arithmetic as overwrite; first<kLedgerRecordSize> takes exactly
        // one record.
        return decodeLedgerRecord(std::span(bytes).subspan(static_cast<std::size_t>(slot - 1) * kLedgerRecordSize).first<kLedgerRecordSize>());
    }
    // The slot is marked deleted in the ledger file and its mirror, product and minute kept.
    void expectMarked(std::int32_t slot, const LedgerRecord& was) const
    {
        for (const std::string& path : {store.primaryPath(MirroredFile::Ledger), store.mirrorPath(MirroredFile::Ledger)}) {
            const LedgerRecord stored = inFile(path, slot);
            EXPECT_TRUE(sameRecord(stored, {was.product, was.minute, kMarked.date})) << path << " slot " << slot;
        }
    }

    fixtures::TempFolder program;
    fixtures::TempFolder mirror;
    fixtures::Scripted scripted;
    DataStore store{scripted.platform, {program.path(), mirror.path()}};
    Catalogue products = fixtures::catalogueOf({{"苹果", 2.0F}, {"香蕉", 3.0F}});
    Ledger ledger;
    DateIndex index;
};

// Record i is product 1 at minute i % 1440 on day i / 1440, so index 39999 would be minute 1119 of
// day 27 before it is replaced. Slot 32768 is the first slot number past what a std::int16_t
// holds.
TEST_F(RecordDeletionTest, SlotsAbove32767AreDeletedAndReusedInTheOrderFreed)
{
    std::vector<LedgerRecord> file;
    for (int i = 0; i < 40000; ++i)
        file.push_back({1, static_cast<std::int16_t>(i % 1440), static_cast<double>(dayFromCivil(2024, 1, 1) + i / 1440)});
    const LedgerRecord at32768 = record(2, 2025, 6, 1, 1);
    // The two product-2 records differ only in the last argument, so each delete matches a single
    // record.
    const LedgerRecord at40000 = record(2, 2025, 6, 1, 2);
    file[32767] = at32768;
    file[39999] = at40000;
    open(file);

    ASSERT_TRUE(remove(at40000).done);
    ASSERT_TRUE(remove(at32768).done);
    expectMarked(40000, at40000);
    expectMarked(32768, at32768);
    // Slot 40000 was freed first, so it is at the front of the queue and is the first slot reused
    // below.
    EXPECT_EQ(ledger.FreeSlots, (std::deque<std::int32_t>{40000, 32768}));
    EXPECT_EQ(ledger.LiveCount(), 39998);
    // SlotCount stays 40000 because a delete marks a slot rather than shrinking the file.
    EXPECT_EQ(ledger.SlotCount, 40000);

    const LedgerRecord first = record(2, 2025, 7, 1);
    const LedgerRecord second = record(2, 2025, 7, 2);
    enter(first);
    enter(second);
    EXPECT_TRUE(sameRecord(inFile(store.primaryPath(MirroredFile::Ledger), 40000), first));
    // The second entry takes the next freed slot, 32768.
    EXPECT_TRUE(sameRecord(inFile(store.primaryPath(MirroredFile::Ledger), 32768), second));
}

TEST_F(RecordDeletionTest, EntriesMadeSinceAreDeletedFromTheSlotsTheyTook)
{
    const LedgerRecord a = record(1, 2024, 1, 1);
    const LedgerRecord b = record(1, 2024, 1, 3);
    // Slot 2 already holds the mark, so loading puts it in FreeSlots before anything is deleted.
    open({a, kMarked, b});
    ASSERT_TRUE(remove(a).done);
    // The slot that was free at load comes first, then slot 1, freed by this delete.
    ASSERT_EQ(ledger.FreeSlots, (std::deque<std::int32_t>{2, 1}));

    // Into slot 2, slot 1, then after the last slot.
    const LedgerRecord entered[] = {record(2, 2025, 1, 1), record(2, 2025, 1, 2), record(2, 2025, 1, 3)};
    for (const LedgerRecord& each : entered)
        enter(each);
    // The records are deleted in a different order from entry, each from the slot it took: 4, 2,
    // then 1, and FreeSlots lists them in that order.
    ASSERT_TRUE(remove(entered[2]).done);
    ASSERT_TRUE(remove(entered[0]).done);
    ASSERT_TRUE(remove(entered[1]).done);
    expectMarked(4, entered[2]);
    expectMarked(2, entered[0]);
    expectMarked(1, entered[1]);
    EXPECT_EQ(ledger.FreeSlots, (std::deque<std::int32_t>{4, 2, 1}));
    ASSERT_EQ(ledger.LiveCount(), 1);
    // b, loaded from slot 3, is the only live record left in memory.
    EXPECT_TRUE(sameRecord(ledger.Records[0], b));
}

TEST_F(RecordDeletionTest, AFileChangedBehindTheProgramDecidesWhatIsDeleted)
{
    const LedgerRecord a = record(1, 2024, 1, 1);
    const LedgerRecord b = record(1, 2024, 1, 2);
    const LedgerRecord c = record(1, 2024, 1, 3);
    const LedgerRecord other = record(2, 2024, 2, 2);
    open({a, b, c});
    // Slot 3 joins FreeSlots.
    ASSERT_TRUE(remove(c).done);

    // b moved from slot 2 to slot 4: the slot it holds now is the one marked.
    overwrite(2, other);
    overwrite(4, b);
    // b is deleted from the slot it holds in the file now, not from the slot it was loaded from.
    ASSERT_TRUE(remove(b).done);
    expectMarked(4, b);
    // Slot 2, which now holds the other record, is left as it was.
    EXPECT_TRUE(sameRecord(inFile(store.primaryPath(MirroredFile::Ledger), 2), other));

    // a is gone from the file: nothing is written and nothing changes.
    overwrite(1, other);
    const std::size_t writesBefore = scripted.world.writesTried.size();
    const LedgerChange outcome = remove(a);
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.message, std::string(texts::kRecordNotInLedgerFile));
    EXPECT_EQ(scripted.world.writesTried.size(), writesBefore);
    EXPECT_EQ(ledger.LiveCount(), 1);
    // FreeSlots still holds only the slots from the two earlier deletes; the failed delete adds
    // none.
    EXPECT_EQ(ledger.FreeSlots, (std::deque<std::int32_t>{3, 4}));
    // a, product 1 at the catalogue's 2.0, is still counted in memory, so income stays at 2 yuan.
    EXPECT_EQ(ledger.IncomeTotal, Currency::fromYuan(2));
    EXPECT_EQ(index.RecordLists[0].size(), 1U);
    EXPECT_EQ(index.Days.lists[0].size(), 1U);
}

TEST_F(RecordDeletionTest, ARecordNotInMemoryIsNotLookedForInTheFile)
{
    open({record(1, 2024, 1, 1)});
    const std::size_t writesBefore = scripted.world.writesTried.size();
    // This record differs from the loaded one only in the last argument, so memory holds no match
    // and the delete stops with kRecordNotInLedger before any write.
    const LedgerChange outcome = remove(record(1, 2024, 1, 1, 1));
    EXPECT_FALSE(outcome.done);
    EXPECT_EQ(outcome.message, std::string(texts::kRecordNotInLedger));
    EXPECT_EQ(scripted.world.writesTried.size(), writesBefore);
    EXPECT_EQ(ledger.LiveCount(), 1);
}

} // namespace
} // namespace qinghe
