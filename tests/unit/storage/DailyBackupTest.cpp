/*
 * Checks makeDailyBackup against real folders under a temporary root, using the scripted platform
 * so that chosen writes can be made to fail. Each test fills the program folder with the four data
 * files and may seed the mirror's backups folder with dated, partial, linked or foreign entries.
 * It then calls makeDailyBackup for a day and compares the returned BackupOutcome and the sorted
 * listing of the backups folder with what that day should leave. Together the tests require one
 * backup per day, a thirty-day window that ignores folders dated after today, removal of links
 * without following them, and no trace left by a failed run.
 */
#include "storage/DailyBackup.h"

#include "FileFixtures.h"
#include "ScriptedFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace qinghe {
namespace {

using fixtures::bytesOf;
using fixtures::readWholeFile;
using fixtures::writeWholeFile;

// The files a backup is expected to copy; tests loop over them both to create the sources and to
// compare the copies.
constexpr std::array kDataFiles{kLedgerFileName, kSettingsFileName, kCatalogueFileName, kViewStateFileName};

class DailyBackupTest : public ::testing::Test {
protected:
    // Each data file gets distinct content naming itself, so a copy placed under the wrong name or
    // left stale shows up as a byte mismatch.
    DailyBackupTest()
    {
        std::filesystem::create_directories(folders.program);
        for (const std::string_view name : kDataFiles)
            writeWholeFile(folders.programFile(name), bytesOf("content of " + std::string(name)));
    }

    std::string dayFolder(DayNumber day) const { return backupFolderOf(folders, day); }
    std::string backups() const { return folders.mirrorFile("backups"); }

    // A backup folder as an earlier start would have left it.
    void makeEarlierBackup(DayNumber day) const
    {
        std::filesystem::create_directories(dayFolder(day));
        // A folder holding only one file, with content no fresh backup would contain.
        writeWholeFile(dayFolder(day) + "/shuju.dat", bytesOf("earlier"));
    }

    std::vector<std::string> namesInBackups() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(backups()))
            names.push_back(entry.path().filename().string());
        // Sorted so comparisons do not depend on directory iteration order; ISO date names then
        // also sort by day.
        std::ranges::sort(names);
        return names;
    }

    fixtures::TempFolder root;
    DataFolders folders{root.path() + "/program", root.path() + "/share/qinghe-ledger"};
    fixtures::Scripted scripted;
    const DayNumber today = dayFromCivil(2026, 12, 12);
};

TEST_F(DailyBackupTest, FirstStartOfTheDayCopiesTheFourDataFilesOnce)
{
    // Pins the naming scheme the later tests rely on: the mirror's backups folder plus the day's
    // ISO date.
    EXPECT_EQ(dayFolder(today), folders.mirror + "/backups/2026-12-12");
    ASSERT_EQ(makeDailyBackup(scripted.platform, folders, today), BackupOutcome::Made);
    for (const std::string_view name : kDataFiles)
        EXPECT_EQ(readWholeFile(dayFolder(today) + "/" + std::string(name)), readWholeFile(folders.programFile(name))) << name;
    EXPECT_EQ(fixtures::permissionBits(dayFolder(today)), 0700U);

    // A later start the same day keeps the morning's copy.
    writeWholeFile(folders.programFile(kLedgerFileName), bytesOf("changed at noon"));
    // A second call on the same day reports MadeEarlier and copies nothing, so the noon change is
    // not picked up below.
    EXPECT_EQ(makeDailyBackup(scripted.platform, folders, today), BackupOutcome::MadeEarlier);
    EXPECT_EQ(readWholeFile(dayFolder(today) + "/shuju.dat"), bytesOf("content of shuju.dat"));

    // The next day gets its own folder, which does pick up the changed ledger.
    EXPECT_EQ(makeDailyBackup(scripted.platform, folders, today + 1), BackupOutcome::Made);
    EXPECT_EQ(readWholeFile(dayFolder(today + 1) + "/shuju.dat"), bytesOf("changed at noon"));
}

TEST_F(DailyBackupTest, ViewStateNeverSavedIsLeftOut)
{
    // Only the view-state file is missing; the backup still succeeds with the rest and creates no
    // file under that name.
    std::filesystem::remove(folders.programFile(kViewStateFileName));
    ASSERT_EQ(makeDailyBackup(scripted.platform, folders, today), BackupOutcome::Made);
    EXPECT_TRUE(std::filesystem::exists(dayFolder(today) + "/sp.dat"));
    EXPECT_FALSE(std::filesystem::exists(dayFolder(today) + "/sjm.dat"));
}

TEST_F(DailyBackupTest, NewestThirtyDaysAreKeptAndNothingElseIsTouched)
{
    // 40 earlier days plus today make 41 dated folders; only the newest 30, today-29 through
    // today, may remain.
    for (DayNumber day = today - 40; day < today; day += 1)
        makeEarlierBackup(day);
    std::filesystem::create_directories(backups() + "/notes");
    // The expected list omits this folder, so a leftover .partial folder is removed while the
    // undated "notes" folder stays.
    std::filesystem::create_directories(backups() + "/2026-11-01.partial"); // a backup cut short

    ASSERT_EQ(makeDailyBackup(scripted.platform, folders, today), BackupOutcome::Made);

    std::vector<std::string> expected{"notes"};
    for (DayNumber day = today - 29; day <= today; day += 1)
        expected.push_back(isoDateText(day));
    std::ranges::sort(expected);
    EXPECT_EQ(namesInBackups(), expected);
}

TEST_F(DailyBackupTest, FoldersDatedAfterTodayAreKeptAndPushOutNoRealBackup)
{
    // A clock once set ahead left folders of days to come; they neither count among the 30 nor go.
    for (DayNumber day = today - 40; day <= today + 29; day += 1)
        if (day != today)
            makeEarlierBackup(day);
    ASSERT_EQ(makeDailyBackup(scripted.platform, folders, today), BackupOutcome::Made);
    std::vector<std::string> expected;
    // Worked: 40 earlier and 29 later folders exist; the 29 later ones stay and do not count, so
    // the past is cut to today-29 through today-1, which with today's new folder gives 30 up to
    // today and 59 names in all.
    for (DayNumber day = today - 29; day <= today + 29; day += 1)
        expected.push_back(isoDateText(day));
    EXPECT_EQ(namesInBackups(), expected);
}

TEST_F(DailyBackupTest, LinksAmongTheBackupsAreRemovedNotFollowed)
{
    // What a link points to is the operator's, wherever it lies: only the link itself goes.
    const std::string elsewhere = root.path() + "/elsewhere";
    std::filesystem::create_directories(elsewhere);
    fixtures::writeWholeFile(elsewhere + "/keep.txt", fixtures::bytesOf("mine"));
    std::filesystem::create_directories(backups());
    const std::string todayName = isoDateText(today);
    // Today's .partial entry is a link to a folder outside the backups, so the run must remove the
    // link instead of emptying its target.
    std::filesystem::create_directory_symlink(elsewhere, backups() + "/" + todayName + ".partial");
    for (DayNumber day = today - 40; day < today; day += 1)
        makeEarlierBackup(day);
    // today-41 lies outside the window, so pruning meets this link too.
    const std::string oldest = backups() + "/" + isoDateText(today - 41);
    std::filesystem::create_directory_symlink(elsewhere, oldest);

    ASSERT_EQ(makeDailyBackup(scripted.platform, folders, today), BackupOutcome::Made);
    EXPECT_EQ(fixtures::readWholeFile(elsewhere + "/keep.txt"), fixtures::bytesOf("mine"));
    // The outside folder still holds exactly its one file, so neither cleanup entered the linked
    // folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere), {}), 1);
    EXPECT_FALSE(std::filesystem::is_symlink(oldest));
    // Today's finished backup is a real folder, not the link renamed into place.
    EXPECT_FALSE(std::filesystem::is_symlink(backups() + "/" + todayName));
    EXPECT_TRUE(std::filesystem::exists(backups() + "/" + todayName + "/" + std::string(kLedgerFileName)));
}

TEST_F(DailyBackupTest, FailedBackupLeavesNoFolderAndRemovesNoOldOne)
{
    // Each copy in turn fails, and at last the rename that makes the folder a backup.
    std::vector<std::string> failingWrites;
    // Five failure points: each file copy into today's .partial folder, then the day folder's own
    // name, which the final rename produces.
    for (const std::string_view name : kDataFiles)
        failingWrites.push_back(dayFolder(today) + ".partial/" + std::string(name));
    failingWrites.push_back(dayFolder(today));
    for (const std::string& failing : failingWrites) {
        // Each round starts afresh with 35 earlier days, more than the 30 kept, so any pruning
        // done despite the failure would change the listing.
        std::filesystem::remove_all(backups());
        for (DayNumber day = today - 35; day < today; day += 1)
            makeEarlierBackup(day);
        const std::vector<std::string> before = namesInBackups();
        // With a count of 0 the first write to this path already fails.
        scripted.world.failWritesAfter(failing, 0);

        EXPECT_EQ(makeDailyBackup(scripted.platform, folders, today), BackupOutcome::Failed) << failing;
        // The listing must equal the one before: no .partial folder left behind and none of the 35
        // old backups removed.
        EXPECT_EQ(namesInBackups(), before) << failing;
        // Cleared before the next round so only one step fails at a time.
        scripted.world.stopFailingWrites(failing);
    }
}

TEST_F(DailyBackupTest, BackupCutShortIsMadeAgainWhole)
{
    std::filesystem::create_directories(dayFolder(today) + ".partial");
    writeWholeFile(dayFolder(today) + ".partial/shuju.dat", bytesOf("half"));
    // A stale partial folder holding a truncated copy and an unfinished copy of its own.
    writeWholeFile(dayFolder(today) + ".partial/set.dat.partial", bytesOf("a copy cut short"));

    ASSERT_EQ(makeDailyBackup(scripted.platform, folders, today), BackupOutcome::Made);
    EXPECT_EQ(readWholeFile(dayFolder(today) + "/shuju.dat"), bytesOf("content of shuju.dat"));
    // The folder was rebuilt from scratch rather than the stale one renamed with its leftovers.
    EXPECT_FALSE(std::filesystem::exists(dayFolder(today) + "/set.dat.partial"));
    EXPECT_EQ(namesInBackups(), std::vector<std::string>{isoDateText(today)});
}

TEST_F(DailyBackupTest, MirrorFolderThatCannotHoldBackupsFails)
{
    std::filesystem::create_directories(folders.mirror);
    // A plain file named like the backups folder stops the folder from being made; the run must
    // fail and leave that file's bytes as they were.
    writeWholeFile(backups(), bytesOf("a file where the folder should be"));
    EXPECT_EQ(makeDailyBackup(scripted.platform, folders, today), BackupOutcome::Failed);
    EXPECT_EQ(readWholeFile(backups()), bytesOf("a file where the folder should be"));
}

} // namespace
} // namespace qinghe
