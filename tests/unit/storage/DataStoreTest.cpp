/*
 * Tests DataStore, which keeps each data file as a primary in the program folder and a mirror copy
 * in a second folder, against real files under a temporary root and a scripted platform that
 * records attempted writes and can fail or refuse chosen paths. The start-up steps are
 * claimSingleInstance, claimExistingMirrors, restoreMissingPrimaries and openPrimaries; each
 * returns no value to go on or a message explaining the refusal. openMirrors, levelMirrors and the
 * write methods come after them. The tests check those messages, the restoring of missing
 * primaries from mirrors, the making, holding and levelling of mirrors, and that each tested write
 * reaches the primary before its mirror and stops when the primary fails.
 */
#include "storage/DataStore.h"

#include "FileFixtures.h"
#include "ScriptedFixtures.h"
#include "storage/InstalledFiles.h"
#include "ledger/LedgerLoad.h"
#include "storage/LittleEndian.h"
#include "storage/StartupTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <functional>

namespace qinghe {
namespace {

using fixtures::hex;
using fixtures::readWholeFile;
using fixtures::TempFolder;
using fixtures::writeWholeFile;

// The value a start-up step returns when the run may continue; a string in its place is the reason
// for refusing.
const std::optional<std::string> kStarted = std::nullopt;

// Concatenates the encoded records in order, so a record's place in the file follows from its
// position in the list.
std::vector<std::byte> ledgerOf(const std::vector<LedgerRecord>& records)
{
    std::vector<std::byte> bytes;
    for (const LedgerRecord& record : records)
        fixtures::append(bytes, encodeLedgerRecord(record));
    return bytes;
}

// Starts from the installed settings bytes and changes only the stored live count, so tests vary
// that one field in otherwise valid settings.
std::vector<std::byte> settingsWithCount(std::int32_t liveCount)
{
    std::vector<std::byte> bytes = installedSettingsFile();
    writeLittleEndian(std::span<std::byte>(bytes), kLiveCountOffset, liveCount);
    return bytes;
}

std::int32_t storedCount(const std::string& path)
{
    // Reads the count from the file as it is now on disk, at the same offset settingsWithCount
    // writes it.
    return readLittleEndian<std::int32_t>(readWholeFile(path), kLiveCountOffset);
}

// A program folder and a not yet existing mirror folder inside one temporary folder.
class DataStoreTest : public ::testing::Test {
protected:
    DataStoreTest()
    {
        // Only the program folder is made; the mirror folder is left missing so each test decides
        // whether mirrors exist.
        std::filesystem::create_directory(folders.program);
    }

    std::string primary(std::string_view name) const { return folders.programFile(name); }
    std::string mirror(std::string_view name) const { return folders.mirrorFile(name); }

    void writePrimaries(const std::vector<std::byte>& ledger, const std::vector<std::byte>& settings)
    {
        writeWholeFile(primary(kLedgerFileName), ledger);
        writeWholeFile(primary(kSettingsFileName), settings);
    }
    void writeMirrors(const std::vector<std::byte>& ledger, const std::vector<std::byte>& settings)
    {
        // Also creates the share parent folder, which the mirror folder path lies inside.
        std::filesystem::create_directories(folders.mirror);
        writeWholeFile(mirror(kLedgerMirrorName), ledger);
        writeWholeFile(mirror(kSettingsMirrorName), settings);
    }

    // The start-up steps up to and including opening the primaries.
    void startUp(DataStore& store)
    {
        // Runs the steps in the order start-up uses: mirrors are claimed before primaries are
        // restored from them, and primaries are opened last.
        ASSERT_EQ(store.claimSingleInstance(), kStarted);
        ASSERT_EQ(store.claimExistingMirrors(), kStarted);
        ASSERT_EQ(store.restoreMissingPrimaries(), kStarted);
        ASSERT_EQ(store.openPrimaries(), kStarted);
    }

    TempFolder root;
    DataFolders folders{root.path() + "/program", root.path() + "/share/qinghe-ledger"};
    fixtures::Scripted scripted;
    Platform& platform = scripted.platform;
    ScriptWorld& world = scripted.world;
};

// ---- start-up checks -----------------------------------------------------------------------------

TEST_F(DataStoreTest, SecondCopyIsRefusedWhileTheFirstRuns)
{
    // Held through a pointer so the first instance can be destroyed mid-test; a new store can
    // claim again after reset, so the claim ends with its owner.
    auto first = std::make_unique<DataStore>(platform, folders);
    ASSERT_EQ(first->claimSingleInstance(), kStarted);
    {
        // Scoped so the refused instance is gone before the first one ends.
        DataStore second(platform, folders);
        EXPECT_EQ(second.claimSingleInstance(), std::optional<std::string>("本程序已经在运行中！"));
    }
    first.reset();
    DataStore afterTheFirstEnded(platform, folders);
    EXPECT_EQ(afterTheFirstEnded.claimSingleInstance(), kStarted);
}

TEST_F(DataStoreTest, MirrorHeldByAnotherOwnerRefusesTheRun)
{
    writeMirrors(ledgerOf({}), installedSettingsFile());
    for (const std::string_view name : {kSettingsMirrorName, kLedgerMirrorName}) {
        // Each mirror in turn is held as another program would hold it; the message names
        // whichever one is held, and the holder is released at the end of each round.
        const std::unique_ptr<DataFile> holder = platform.openLocked(mirror(name), OpenMode::ExistingOnly);
        ASSERT_TRUE(holder);
        DataStore store(platform, folders);
        EXPECT_EQ(store.claimExistingMirrors(), "未获得运行权限！副本文件 " + std::string(name)
                                                     + " 正被另一个程序占用，可能是另一个文件夹中正在运行的本程序。请关闭它后重新启动本程序。")
            << name;
    }
    // A mirror that cannot be opened at all is not blamed on another program.
    world.readOnly.insert(mirror(kLedgerMirrorName));
    {
        DataStore readOnly(platform, folders);
        EXPECT_EQ(readOnly.claimExistingMirrors(), std::optional<std::string>(
            "未获得运行权限！无法读写镜像文件夹中的副本文件 amy93n.xis：它是只读的、没有权限，或不是一个普通文件。请检查该文件后重新启动本程序。"));
    }
    world.readOnly.clear();
    DataStore store(platform, folders);
    EXPECT_EQ(store.claimExistingMirrors(), kStarted);
}

TEST_F(DataStoreTest, MissingMirrorsPassTheCheck)
{
    DataStore store(platform, folders);
    EXPECT_EQ(store.claimExistingMirrors(), kStarted);
    // Passing the check creates no mirror folder.
    EXPECT_FALSE(std::filesystem::exists(folders.mirror));
}

TEST_F(DataStoreTest, MissingPrimaryIsCopiedBackFromItsMirror)
{
    // The mirrored contents differ from the primaries written in the loop, so the bytes read back
    // show which source each file came from.
    const std::vector<std::byte> mirroredLedger = ledgerOf({{1, 570, 45658.0}, {2, 0, 2958465.0}});
    const std::vector<std::byte> mirroredSettings = settingsWithCount(1);
    for (const std::string_view lost : {kLedgerFileName, kSettingsFileName}) {
        writePrimaries(ledgerOf({{3, 1, 45000.0}}), settingsWithCount(9));
        writeMirrors(mirroredLedger, mirroredSettings);
        // One primary goes per round. Worked: with the ledger lost, the ledger equals the mirror's
        // and the count stays the primary's 9; with settings lost, the ledger stays the primary's
        // one record and the count becomes the mirror's 1.
        std::filesystem::remove(primary(lost));
        DataStore store(platform, folders);
        startUp(store);
        const bool ledgerLost = lost == kLedgerFileName;
        EXPECT_EQ(hex(readWholeFile(primary(kLedgerFileName))), hex(ledgerLost ? mirroredLedger : ledgerOf({{3, 1, 45000.0}})));
        EXPECT_EQ(storedCount(primary(kSettingsFileName)), ledgerLost ? 9 : 1);
    }
}

TEST_F(DataStoreTest, PrimaryAndMirrorBothMissingIsDamage)
{
    for (const std::string_view lost : {kLedgerFileName, kSettingsFileName}) {
        writePrimaries(ledgerOf({}), installedSettingsFile());
        std::filesystem::remove(primary(lost));
        DataStore store(platform, folders);
        // No mirror folder exists here, so a lost primary cannot be restored and the step returns
        // its damage message in both rounds.
        EXPECT_EQ(store.restoreMissingPrimaries(), std::optional<std::string>("数据损坏")) << lost;
    }
}

TEST_F(DataStoreTest, PrimaryThatDiffersFromItsMirrorIsLeftAsItIs)
{
    writePrimaries(ledgerOf({{1, 570, 45658.0}}), settingsWithCount(1));
    // The mirror differs from the primary in both its records and its stored count.
    writeMirrors(ledgerOf({{2, 600, 45659.0}, {2, 600, 45659.0}}), settingsWithCount(2));
    DataStore store(platform, folders);
    startUp(store);
    // Opening the mirrors does not reconcile them; each pair keeps its own bytes.
    store.openMirrors();
    EXPECT_EQ(hex(readWholeFile(primary(kLedgerFileName))), hex(ledgerOf({{1, 570, 45658.0}})));
    EXPECT_EQ(hex(readWholeFile(mirror(kLedgerMirrorName))), hex(ledgerOf({{2, 600, 45659.0}, {2, 600, 45659.0}})));
    EXPECT_EQ(storedCount(primary(kSettingsFileName)), 1);
    EXPECT_EQ(storedCount(mirror(kSettingsMirrorName)), 2);

    // The primary is the copy that is read.
    Ledger loaded;
    // The stored count comes from the primary's settings header, and loading yields only the
    // primary's one record.
    ASSERT_EQ(loadLedger(*store.readPrimary(MirroredFile::Ledger), store.readSettingsHeader()->liveCount, Catalogue{}, loaded), std::nullopt);
    EXPECT_EQ(loaded.Records, (std::vector<LedgerRecord>{{1, 570, 45658.0}}));
    EXPECT_EQ(store.readSettingsHeader()->liveCount, 1);
}

TEST_F(DataStoreTest, MissingMirrorsAreMadeFromThePrimariesInAnOwnerOnlyFolder)
{
    const std::vector<std::byte> ledger = ledgerOf({{1, 570, 45658.0}, {4, 1439, 2958465.0}});
    const std::vector<std::byte> settings = settingsWithCount(1);
    writePrimaries(ledger, settings);
    DataStore store(platform, folders);
    startUp(store);
    store.openMirrors();

    // The new folder is owner-only, and each mirror is an owner-only byte copy of its primary.
    EXPECT_EQ(fixtures::permissionBits(folders.mirror), 0700U);
    EXPECT_EQ(hex(readWholeFile(mirror(kLedgerMirrorName))), hex(ledger));
    EXPECT_EQ(hex(readWholeFile(mirror(kSettingsMirrorName))), hex(settings));
    EXPECT_EQ(fixtures::permissionBits(mirror(kLedgerMirrorName)), 0600U);
    EXPECT_EQ(fixtures::permissionBits(mirror(kSettingsMirrorName)), 0600U);

    // The mirrors are open for the run: the next change reaches them.
    EXPECT_EQ(store.writeLiveCount(2), WriteResult::Written);
    EXPECT_EQ(storedCount(mirror(kSettingsMirrorName)), 2);
    // And they are held, so a second copy sharing the mirror folder is refused.
    DataStore other(platform, DataFolders{root.path() + "/elsewhere", folders.mirror});
    EXPECT_TRUE(other.claimExistingMirrors().value_or("").starts_with("未获得运行权限！"));
}

TEST_F(DataStoreTest, MirrorFolderThatCannotBeMadeLeavesTheRunGoingWithoutMirrors)
{
    writePrimaries(ledgerOf({}), settingsWithCount(0));
    // A file at the mirror folder's parent path stops the folder from being made, yet start-up and
    // openMirrors go on.
    writeWholeFile(root.path() + "/share", fixtures::bytesOf("a file where the folder should be"));
    DataStore store(platform, folders);
    startUp(store);
    store.openMirrors();

    // Each write still changes the primary, as the following lines show, but reports MirrorFailed
    // because no mirror is open.
    EXPECT_EQ(store.writeLiveCount(1), WriteResult::MirrorFailed);
    EXPECT_EQ(store.writeLedgerRecord(1, {1, 570, 45658.0}), WriteResult::MirrorFailed);
    EXPECT_EQ(storedCount(primary(kSettingsFileName)), 1);
    EXPECT_EQ(hex(readWholeFile(primary(kLedgerFileName))), hex(ledgerOf({{1, 570, 45658.0}})));
}

// ---- writes: primary first, mirror second -----------------------------------------------------

struct MirroredWrite {
    // One kind of write and where its bytes must land; the same offset and bytes are expected in
    // the primary and in its mirror.
    const char* what;
    std::function<WriteResult(DataStore&)> write;
    std::string_view primaryName;
    std::string_view mirrorName;
    std::size_t offset;
    std::vector<std::byte> bytes;
};

std::vector<MirroredWrite> mirroredWrites()
{
    // Written as record 3 and expected at offset 24 with a 12-byte encoding, so record n starts at
    // (n-1)*12 and numbering begins at 1.
    const LedgerRecord record{7, 570, 45658.0};
    const SettingsRecordBytes password = *encodeSettingsText("密码abc");
    const SettingsRecordBytes title = *encodeSettingsText("小店账本");
    // The settings texts sit 24 bytes apart, at 24, 48 and 72, and the live count at 0 is expected
    // low byte first: 0x01020304 as 04 03 02 01.
    return {
        {"ledger record 3", [=](DataStore& s) { return s.writeLedgerRecord(3, record); }, kLedgerFileName, kLedgerMirrorName, 24,
         fixtures::bytesOf({0x07, 0x00, 0x3a, 0x02, 0x00, 0x00, 0x00, 0x00, 0x40, 0x4b, 0xe6, 0x40})},
        {"live count", [](DataStore& s) { return s.writeLiveCount(0x01020304); }, kSettingsFileName, kSettingsMirrorName, 0,
         fixtures::bytesOf({0x04, 0x03, 0x02, 0x01})},
        {"administrator password", [=](DataStore& s) { return s.writeSettingsText(kAdminPasswordRecord, password); },
         kSettingsFileName, kSettingsMirrorName, 24, {password.begin(), password.end()}},
        {"access password", [=](DataStore& s) { return s.writeSettingsText(kAccessPasswordRecord, password); },
         kSettingsFileName, kSettingsMirrorName, 48, {password.begin(), password.end()}},
        {"window title", [=](DataStore& s) { return s.writeSettingsText(kWindowTitleRecord, title); }, kSettingsFileName,
         kSettingsMirrorName, 72, {title.begin(), title.end()}},
    };
}

class MirroredWriteTest : public DataStoreTest {
protected:
    void SetUp() override
    {
        // Primary and mirror start identical, three records with a count of 3, so any difference
        // after a write comes from that write.
        const std::vector<std::byte> ledger = ledgerOf({{1, 1, 45000.0}, {1, 2, 45000.0}, {1, 3, 45000.0}});
        writePrimaries(ledger, settingsWithCount(3));
        writeMirrors(ledger, settingsWithCount(3));
    }

    // Compares the slice at the write's offset; the changed=false check relies on the set-up
    // content differing from the new bytes there.
    void expectBytesAt(const std::string& path, const MirroredWrite& write, bool changed)
    {
        const std::vector<std::byte> file = readWholeFile(path);
        // The file must be long enough for the slice before subspan is taken.
        ASSERT_GE(file.size(), write.offset + write.bytes.size()) << write.what << " " << path;
        const std::span<const std::byte> at = std::span(file).subspan(write.offset, write.bytes.size());
        if (changed)
            EXPECT_EQ(hex(at), hex(write.bytes)) << write.what << " " << path;
        else
            EXPECT_NE(hex(at), hex(write.bytes)) << write.what << " " << path;
    }
};

// Each test below runs once for each of the mirrored writes, on files set up afresh.
class EachMirroredWrite : public MirroredWriteTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    // Built afresh for each test from the parameter index.
    const MirroredWrite write = mirroredWrites().at(GetParam());
};

std::string mirroredWriteName(const ::testing::TestParamInfo<std::size_t>& info)
{
    // Test names may hold only letters, digits and underscores, so the spaces in each description
    // become underscores.
    std::string name = mirroredWrites().at(info.param).what;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// One instance per entry; mirroredWrites builds the same list each time it is called.
INSTANTIATE_TEST_SUITE_P(Writes, EachMirroredWrite, ::testing::Range<std::size_t>(0, mirroredWrites().size()),
                         mirroredWriteName);

TEST_P(EachMirroredWrite, GoesToThePrimaryAndThenToTheMirror)
{
    DataStore store(platform, folders);
    startUp(store);
    store.openMirrors();
    // Cleared after start-up so only this write's own attempts are recorded.
    world.writesTried.clear();
    EXPECT_EQ(write.write(store), WriteResult::Written) << write.what;
    EXPECT_EQ(world.writesTried, (std::vector<std::string>{primary(write.primaryName), mirror(write.mirrorName)}))
        << write.what;
    expectBytesAt(primary(write.primaryName), write, true);
    expectBytesAt(mirror(write.mirrorName), write, true);
}

TEST_P(EachMirroredWrite, FailedMirrorWriteLeavesThePrimaryChanged)
{
    // Set before start-up, so the mirror opens normally and only its first write fails.
    world.failWritesAfter(mirror(write.mirrorName), 0);
    DataStore store(platform, folders);
    startUp(store);
    store.openMirrors();
    EXPECT_EQ(write.write(store), WriteResult::MirrorFailed) << write.what;
    expectBytesAt(primary(write.primaryName), write, true);
    expectBytesAt(mirror(write.mirrorName), write, false);
}

TEST_P(EachMirroredWrite, FailedPrimaryWriteIsNotCopiedToTheMirror)
{
    world.failWritesAfter(primary(write.primaryName), 0);
    DataStore store(platform, folders);
    startUp(store);
    store.openMirrors();
    world.writesTried.clear();
    EXPECT_EQ(write.write(store), WriteResult::PrimaryFailed) << write.what;
    // After the primary fails, the mirror is never even tried.
    EXPECT_EQ(world.writesTried, std::vector<std::string>{primary(write.primaryName)}) << write.what;
    expectBytesAt(primary(write.primaryName), write, false);
    expectBytesAt(mirror(write.mirrorName), write, false);
}

TEST_F(MirroredWriteTest, PermissionFlagGoesToThePrimaryThenTheMirrorAsTwoBytes)
{
    std::vector<std::byte> settings = settingsWithCount(3);
    settings[10] = std::byte{0x5a}; // left over from an older program: not this write's business
    writePrimaries(readWholeFile(primary(kLedgerFileName)), settings);
    DataStore store(platform, folders);
    startUp(store);
    store.openMirrors();
    world.writesTried.clear();

    // writePermissionFlag goes to both copies, while rewritePermissionFlag touches only the
    // primary, as the three recorded attempts show.
    EXPECT_EQ(store.writePermissionFlag(kAllowRecordFlagOffset, true), WriteResult::Written);
    EXPECT_TRUE(store.rewritePermissionFlag(kAllowDeleteFlagOffset, true));
    EXPECT_EQ(world.writesTried,
              (std::vector<std::string>{primary(kSettingsFileName), mirror(kSettingsMirrorName), primary(kSettingsFileName)}));
    const auto flagBytes = [](const std::string& path) {
        const std::vector<std::byte> file = readWholeFile(path);
        // Bytes 8 to 15 hold both flags and the leftover byte between them.
        return hex(std::span(file).subspan(8, 8));
    };
    // Worked: the record flag at 8 reads 01 00, the leftover 5a at 10 is untouched, and the delete
    // flag at 12 reads 01 00.
    EXPECT_EQ(flagBytes(primary(kSettingsFileName)), "01 00 5a 00 01 00 00 00");
    // The start-up rewrite leaves the mirror's flag as it was.
    EXPECT_EQ(flagBytes(mirror(kSettingsMirrorName)), "01 00 00 00 00 00 00 00");

    // Clearing writes 00 00 at 8 in both copies, and the mirror's delete flag stays 00.
    EXPECT_EQ(store.writePermissionFlag(kAllowRecordFlagOffset, false), WriteResult::Written);
    EXPECT_EQ(flagBytes(primary(kSettingsFileName)), "00 00 5a 00 01 00 00 00");
    EXPECT_EQ(flagBytes(mirror(kSettingsMirrorName)), "00 00 00 00 00 00 00 00");
}

// ---- the stored live count -------------------------------------------------------------------

TEST_F(DataStoreTest, StoredCountThatIsOffIsRewrittenInThePrimaryAndThenTheMirror)
{
    // Three live records and one deletion mark between them.
    const std::vector<std::byte> ledger = ledgerOf({{1, 1, 45000.0}, {1, 2, 2958465.0}, {2, 3, 45000.0}, {1, 4, 45001.0}});
    struct Case {
        std::int32_t stored;
        std::vector<std::string> expectedWrites;
    };
    // Stored counts below, above and equal to the three live records; only the equal one needs no
    // write, and every case ends at 3 in both copies.
    const Case cases[] = {
        {2, {primary(kSettingsFileName), mirror(kSettingsMirrorName)}},
        {4, {primary(kSettingsFileName), mirror(kSettingsMirrorName)}},
        {3, {}},
    };
    for (const Case& c : cases) {
        writePrimaries(ledger, settingsWithCount(c.stored));
        writeMirrors(ledger, settingsWithCount(c.stored));
        DataStore store(platform, folders);
        startUp(store);
        Ledger loaded;
        ASSERT_EQ(loadLedger(*store.readPrimary(MirroredFile::Ledger), store.readSettingsHeader()->liveCount, Catalogue{}, loaded), std::nullopt) << c.stored;
        world.writesTried.clear();
        // Compares the loaded ledger with the stored count and, when they differ, writes the count
        // through the store to the primary and then the mirror.
        reconcileLiveCount(store, loaded);
        EXPECT_EQ(world.writesTried, c.expectedWrites) << c.stored;
        EXPECT_EQ(storedCount(primary(kSettingsFileName)), 3) << c.stored;
        EXPECT_EQ(storedCount(mirror(kSettingsMirrorName)), 3) << c.stored;
    }
}

TEST_F(DataStoreTest, CorrectedCountReachesAMirrorMadeAfterwards)
{
    // The stored count 0 is off by one, and no mirrors exist yet.
    writePrimaries(ledgerOf({{1, 1, 45000.0}}), settingsWithCount(0));
    DataStore store(platform, folders);
    startUp(store);
    Ledger loaded;
    ASSERT_EQ(loadLedger(*store.readPrimary(MirroredFile::Ledger), store.readSettingsHeader()->liveCount, Catalogue{}, loaded), std::nullopt);
    reconcileLiveCount(store, loaded);
    // Mirrors made after the correction copy the corrected primary, so the mirror also holds 1.
    store.openMirrors();
    EXPECT_EQ(storedCount(primary(kSettingsFileName)), 1);
    EXPECT_EQ(storedCount(mirror(kSettingsMirrorName)), 1);
}

// ---- mirrors brought level at start-up ---------------------------------------------------------

class LevelledMirrorTest : public DataStoreTest {
protected:
    // Primaries holding three records, and mirrors a crash left before the third one's writes.
    void SetUp() override { arrangeMirrorsBehind(); }

    void arrangeMirrorsBehind()
    {
        // Primaries hold three records and a count of 3; the mirrors hold two records and a count
        // of 2. The keep folder is created.
        writePrimaries(threeRecords, settingsWithCount(3));
        writeMirrors(ledgerOf({threeRecords_[0], threeRecords_[1]}), settingsWithCount(2));
        std::filesystem::create_directories(keep);
    }

    const std::vector<LedgerRecord> threeRecords_{{1, 1, 45000.0}, {1, 2, 45000.0}, {1, 3, 45000.0}};
    const std::vector<std::byte> threeRecords = ledgerOf(threeRecords_);
    // A dated folder under the mirror's backups folder.
    const std::string keep = root.path() + "/share/qinghe-ledger/backups/2026-12-12";
};

TEST_F(LevelledMirrorTest, MirrorBehindItsPrimaryIsReplacedAfterTheOldOneIsKept)
{
    DataStore store(platform, folders);
    startUp(store);
    store.openMirrors();
    // The differing mirrors are first copied into keep under their own names, then replaced from
    // the primaries.
    store.levelMirrors(keep);

    EXPECT_EQ(hex(readWholeFile(mirror(kLedgerMirrorName))), hex(threeRecords));
    EXPECT_EQ(hex(readWholeFile(mirror(kSettingsMirrorName))), hex(settingsWithCount(3)));
    EXPECT_EQ(hex(readWholeFile(keep + "/amy93n.xis")), hex(ledgerOf({threeRecords_[0], threeRecords_[1]})));
    EXPECT_EQ(storedCount(keep + "/k1uvkm8.xis"), 2);

    // The run's writes reach the new mirrors, which are held as the old ones were.
    EXPECT_EQ(store.writeLedgerRecord(4, {2, 4, 45001.0}), WriteResult::Written);
    EXPECT_EQ(store.writeLiveCount(4), WriteResult::Written);
    EXPECT_EQ(readWholeFile(mirror(kLedgerMirrorName)), readWholeFile(primary(kLedgerFileName)));
    EXPECT_EQ(readWholeFile(mirror(kSettingsMirrorName)), readWholeFile(primary(kSettingsFileName)));
    DataStore other(platform, DataFolders{root.path() + "/elsewhere", folders.mirror});
    // The replaced mirrors are still held against another store.
    EXPECT_TRUE(other.claimExistingMirrors().value_or("").starts_with("未获得运行权限！"));
}

TEST_F(LevelledMirrorTest, EachOldMirrorOfTheDayIsKept)
{
    // Two starts on the same day each keep their old mirror; the second copy gets "-2" appended
    // instead of overwriting the first.
    for (int start = 1; start <= 2; ++start) {
        // Each start finds the mirrors a crash left behind.
        arrangeMirrorsBehind();
        DataStore store(platform, folders);
        startUp(store);
        store.openMirrors();
        store.levelMirrors(keep);
    }
    // Both kept copies match because each start set up the same lagging mirror.
    EXPECT_EQ(readWholeFile(keep + "/amy93n.xis"), readWholeFile(keep + "/amy93n.xis-2"));
}

TEST_F(LevelledMirrorTest, MirrorEqualToItsPrimaryIsNotTouched)
{
    writeMirrors(threeRecords, settingsWithCount(3));
    DataStore store(platform, folders);
    startUp(store);
    store.openMirrors();
    world.writesTried.clear();
    store.levelMirrors(keep);
    // A mirror equal to its primary draws no write and nothing is kept.
    EXPECT_EQ(world.writesTried, std::vector<std::string>{});
    EXPECT_TRUE(std::filesystem::is_empty(keep));
}

// Without the old mirror kept, a primary cut short by a whole record, which loads soundly,
// would take the record from the mirror too.
enum class KeepFolder { Missing, FileInItsPlace, RefusesTheCopy };

std::string keepFolderName(const ::testing::TestParamInfo<KeepFolder>& info)
{
    // RefusesTheCopy breaks out of the switch and gets its name from the final return.
    switch (info.param) {
    case KeepFolder::Missing: return "Missing";
    case KeepFolder::FileInItsPlace: return "FileInItsPlace";
    case KeepFolder::RefusesTheCopy: break;
    }
    return "RefusesTheCopy";
}

class MirrorThatCannotBeKept : public LevelledMirrorTest, public ::testing::WithParamInterface<KeepFolder> {};

INSTANTIATE_TEST_SUITE_P(KeepFolders, MirrorThatCannotBeKept,
                         ::testing::Values(KeepFolder::Missing, KeepFolder::FileInItsPlace, KeepFolder::RefusesTheCopy),
                         keepFolderName);

TEST_P(MirrorThatCannotBeKept, StaysAsItIs)
{
    const KeepFolder problem = GetParam();
    // Removing keep gives the Missing case; the other two cases rebuild it as a file or as a
    // folder whose copy fails.
    std::filesystem::remove_all(keep);
    if (problem == KeepFolder::FileInItsPlace)
        writeWholeFile(keep, fixtures::bytesOf("not a folder"));
    if (problem == KeepFolder::RefusesTheCopy) {
        std::filesystem::create_directories(keep);
        world.failWritesAfter(keep + "/amy93n.xis", 0);
    }
    DataStore store(platform, folders);
    startUp(store);
    store.openMirrors();
    store.levelMirrors(keep);
    // The mirror still lacks the third record.
    EXPECT_EQ(hex(readWholeFile(mirror(kLedgerMirrorName))), hex(ledgerOf({threeRecords_[0], threeRecords_[1]})));
    // The run goes on with the old mirror, and writes still reach both copies.
    EXPECT_EQ(store.writeLiveCount(3), WriteResult::Written);
}

} // namespace
} // namespace qinghe
