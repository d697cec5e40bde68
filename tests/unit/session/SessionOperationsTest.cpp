/*
 * Tests whole session operations against real files in temporary program and mirror folders and a
 * scripted platform. Most tests install the data files, run startUp with a RecordingScreen, then
 * call one operation: exit, a permission change, the window title, report selection or undo. The
 * screen's list shows which start-up stages ran, platform.processEnded tells whether the run was
 * ended, and world.unmatchedMessages holds the messages the tests check. world.answers queues
 * replies to dialogs in the order they are asked.
 */
#include "FileFixtures.h"
#include "ScriptedFixtures.h"

#include "access/AccessTexts.h"
#include "session/Entry.h"
#include "session/Exit.h"
#include "session/Undo.h"
#include "session/Permissions.h"
#include "session/ReportSelection.h"
#include "session/SettingsChanges.h"
#include "session/Startup.h"
#include "storage/InstalledFiles.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace qinghe {
namespace {

using fixtures::TempFolder;

// Notes what start-up asked the windows to show, in order.
class RecordingScreen final : public StartupScreen {
public:
    // Stage names are appended in call order; showReady ignores its kind, so the list only records
    // that the view opened.
    std::vector<std::string> shown;
    void showSettings() override { shown.push_back("settings"); }
    void showCatalogue() override { shown.push_back("catalogue"); }
    void showPageRanges() override { shown.push_back("ranges"); }
    void showReady(ReportKind) override { shown.push_back("ready"); }
};

class SessionOperations : public ::testing::Test {
protected:
    // session follows scripted, program and mirror in declaration order, so its platform and
    // folder paths exist when it is built.
    SessionOperations() : session(scripted.platform, {program.path(), mirror.path()}) {}

    void install() { ASSERT_TRUE(installDataFiles(platform, program.path())); }
    // Overwrites the installed ledger, settings and catalogue files so start-up has one record to
    // index. The ledger holds one record for product 1, dated 2025-01-02. The catalogue holds the
    // one product it names.
    void addLedgerRecord()
    {
        const LedgerRecordBytes bytes = encodeLedgerRecord({1, 60, static_cast<double>(dayFromCivil(2025, 1, 2))});
        fixtures::writeWholeFile(program.path() + "/" + std::string(kLedgerFileName), bytes);
        const auto count = encodeLiveCount(1);
        std::vector<std::byte> settings = installedSettingsFile();
        // The encoded live count of 1 replaces the first bytes of the installed settings file; the
        // remaining bytes are kept as installed.
        std::copy(count.begin(), count.end(), settings.begin());
        fixtures::writeWholeFile(program.path() + "/" + std::string(kSettingsFileName), settings);
        const CatalogueRecordBytes product = *encodeCatalogueRecord({"苹果", 2.0F});
        fixtures::writeWholeFile(program.path() + "/" + std::string(kCatalogueFileName), product);
    }

    TempFolder program;
    TempFolder mirror;
    fixtures::Scripted scripted;
    // These references into scripted are valid because scripted is declared before them.
    ScriptWorld& world = scripted.world;
    ScriptedPlatform& platform = scripted.platform;
    Session session;
    RecordingScreen screen;
};

TEST_F(SessionOperations, StartUpShowsEachStageInOrderAndOpensTheView)
{
    install();
    startUp(session, screen);
    EXPECT_FALSE(platform.processEnded());
    // A fresh install goes through every stage, with the ranges stage shown twice, leaves both
    // passwords unset and raises no message.
    EXPECT_EQ(screen.shown, (std::vector<std::string>{"settings", "catalogue", "ranges", "ranges", "ready"}));
    EXPECT_TRUE(session.view.ViewReady);
    EXPECT_EQ(session.dialog.AdminCopy, kPasswordNotSet);
    EXPECT_EQ(session.dialog.AccessCopy, kPasswordNotSet);
    EXPECT_TRUE(world.unmatchedMessages.empty());
}

TEST_F(SessionOperations, RefusedStartShowsItsMessageAndNothingElse)
{
    // The view-state file alone: books were here, and their ledger is gone.
    fixtures::writeWholeFile(program.path() + "/" + std::string(kViewStateFileName), installedViewStateFile());
    startUp(session, screen);
    // The refusal ends the run before any stage is shown, and its one message is the data-damaged
    // text.
    EXPECT_TRUE(platform.processEnded());
    EXPECT_TRUE(screen.shown.empty());
    ASSERT_EQ(world.unmatchedMessages.size(), 1U);
    EXPECT_EQ(world.unmatchedMessages.front(), "数据损坏");
}

TEST_F(SessionOperations, ExitAskedDuringTheIndexBuildWaitsAndThenEndsTheRun)
{
    install();
    addLedgerRecord();
    bool exitedAtOnce = true;
    // The hook runs while startUp processes queued events, so the exit request arrives before the
    // view is ready. The test expects it not to exit at once but to be marked pending. The run
    // then ends without the ready stage, and the user sees the try-later message.
    world.runQueuedEvents = [&] { exitedAtOnce = requestExit(session); };
    startUp(session, screen);
    EXPECT_FALSE(exitedAtOnce);
    EXPECT_TRUE(session.view.ExitPending);
    EXPECT_TRUE(platform.processEnded());
    EXPECT_FALSE(session.view.ViewReady);
    EXPECT_EQ(screen.shown, (std::vector<std::string>{"settings", "catalogue", "ranges", "ranges"}));
    ASSERT_EQ(world.unmatchedMessages.size(), 1U);
    EXPECT_EQ(world.unmatchedMessages.front(), "请稍后再试");
}

TEST_F(SessionOperations, SecondProgramFolderNeverTouchesTheFirstOnesMirrors)
{
    install();
    addLedgerRecord();
    startUp(session, screen);
    ASSERT_FALSE(platform.processEnded());
    const std::string firstMirror = mirror.path() + "/" + std::string(kLedgerMirrorName);
    const std::vector<std::byte> firstBooks = fixtures::readWholeFile(firstMirror);

    // A test ledger elsewhere, empty, started while the shop runs and again after it ended.
    TempFolder other;
    ASSERT_TRUE(installDataFiles(platform, other.path()));
    for (int run = 1; run <= 2; ++run) {
        fixtures::Scripted otherWorld;
        Session second(otherWorld.platform, {other.path(), mirror.path()});
        RecordingScreen otherScreen;
        startUp(second, otherScreen);
        EXPECT_FALSE(otherWorld.platform.processEnded()) << run;
        // The second session's mirror moves to the sibling folder with "-2" appended, on both runs
        // and without any message.
        EXPECT_EQ(second.store.folders().mirror, mirror.path() + "-2") << run;
        EXPECT_TRUE(otherWorld.world.unmatchedMessages.empty()) << run;
    }
    // The first session's ledger mirror keeps its bytes, and the second session's ledger mirror is
    // empty.
    EXPECT_EQ(fixtures::readWholeFile(firstMirror), firstBooks);
    EXPECT_EQ(fixtures::readWholeFile(mirror.path() + "-2/" + std::string(kLedgerMirrorName)), std::vector<std::byte>{});
    // The "-2" sibling lies outside any TempFolder, so the test removes it itself.
    std::filesystem::remove_all(mirror.path() + "-2");
}

TEST_F(SessionOperations, ExitWhenReadyEndsAtOnce)
{
    install();
    startUp(session, screen);
    // With the view ready, exit ends the run at once and leaves nothing pending.
    EXPECT_TRUE(requestExit(session));
    EXPECT_TRUE(platform.processEnded());
    EXPECT_FALSE(session.view.ExitPending);
}

TEST_F(SessionOperations, PermissionIsKeptOnlyWhenItsFlagWasWritten)
{
    install();
    startUp(session, screen);
    const std::string settingsPath = program.path() + "/" + std::string(kSettingsFileName);

    EXPECT_TRUE(changePermission(session, Permission::OthersMayDelete, true));
    EXPECT_TRUE(session.access.AllowOthersToDelete);
    // With the administrator unverified, each permission follows only its own flag: deleting is
    // now allowed, recording still is not.
    EXPECT_TRUE(mayDelete(session.access));
    EXPECT_FALSE(mayRecord(session.access));

    // Every further write to the settings file now fails, so the change is refused. The flag stays
    // false in memory and exactly one message is shown. The eight bytes from offset 8 must match
    // the expected pattern, showing the refused flag did not reach the file.
    world.failWritesAfter(settingsPath, 0);
    EXPECT_FALSE(changePermission(session, Permission::OthersMayRecord, true));
    EXPECT_FALSE(session.access.AllowOthersToRecord);
    EXPECT_EQ(world.unmatchedMessages.size(), 1U);
    const std::vector<std::byte> settings = fixtures::readWholeFile(settingsPath);
    EXPECT_EQ(fixtures::hex(std::span(settings).subspan(8, 8)), "00 00 00 00 01 00 00 00");
}

TEST_F(SessionOperations, AdministratorMayRecordAndDeleteWithoutPermissions)
{
    AccessState access;
    // A verified administrator is granted both actions even though both permission flags are left
    // at their defaults.
    access.AdministratorVerified = true;
    EXPECT_TRUE(mayRecord(access));
    EXPECT_TRUE(mayDelete(access));
}

TEST_F(SessionOperations, RefusedTitleIsOfferedAgainAsTyped)
{
    install();
    startUp(session, screen);
    session.access.AdministratorVerified = true;
    const std::string tooLong = "青禾账簿新华路第一分店小卖部";
    // Answers are used in order: the too-long title is refused, the empty answer does not end the
    // asking, and the third title is returned and stored.
    world.answers = {{"ok", tooLong}, {"ok", ""}, {"ok", "新华路第一分店"}};
    // Clearing the transcript leaves only the title prompts for the search below.
    scripted.transcript.str({});

    EXPECT_EQ(askWindowTitle(session), "新华路第一分店");
    EXPECT_EQ(session.access.WindowTitle, "新华路第一分店");
    const std::string asked = scripted.transcript.str();
    // After the refusal, the prompt offers the refused text again in its box, and the too-long
    // notice is the only message left.
    EXPECT_NE(asked.find("input 提示 请输入名称 " + tooLong + "\n"), std::string::npos) << asked;
    EXPECT_EQ(world.unmatchedMessages, std::deque<std::string>{std::string(texts::kTitleTooLong)});
}

TEST_F(SessionOperations, ReportIsBuiltOnlyForANewKindOnceTheIndexIsReady)
{
    install();
    // Selector 1 maps to Month; 7 and -1 map to no kind, and a kind already shown is not built
    // again.
    EXPECT_EQ(selectReport(session, 1), std::nullopt) << "the index is not built yet";
    startUp(session, screen);
    EXPECT_EQ(selectReport(session, 1), ReportKind::Month);
    EXPECT_EQ(selectReport(session, 1), std::nullopt) << "already shown";
    EXPECT_EQ(selectReport(session, 7), std::nullopt);
    EXPECT_EQ(selectReport(session, -1), std::nullopt);
    session.view.ShownReport.reset();
    EXPECT_EQ(selectReport(session, 1), ReportKind::Month) << "a reset forces the rebuild";
}

TEST_F(SessionOperations, EmptyFolderOffersNewBooksAndNoLeavesItEmpty)
{
    // Nothing is installed, so start-up offers to create a new ledger. No answer is scripted, so
    // the offer is not taken. The run ends, and neither the ledger file nor the instance lock is
    // created.
    startUp(session, screen);
    EXPECT_TRUE(platform.processEnded());
    ASSERT_EQ(world.unmatchedMessages.size(), 1U);
    EXPECT_EQ(world.unmatchedMessages.front(), "这个文件夹中还没有账本（没有任何数据文件）。要在这里新建一个空账本吗？");
    EXPECT_FALSE(platform.fileExists(program.path() + "/" + std::string(kLedgerFileName)));
    EXPECT_FALSE(platform.fileExists(program.path() + "/" + std::string(kInstanceLockName)));
}

TEST_F(SessionOperations, UndoOfAnEntryWhoseRecordIsGoneIsToldAndDropped)
{
    install();
    const Product apple{"苹果", 15.0F};
    const auto record = encodeCatalogueRecord({apple.name, apple.price});
    ASSERT_TRUE(record);
    fixtures::writeWholeFile(program.path() + "/" + std::string(kCatalogueFileName), *record);
    startUp(session, screen);
    session.access.AdministratorVerified = true;
    // "08:00" is minute 480 of the day (8 × 60), so deleteRecord below is given that day, 480 and
    // 1 to remove the entry just made.
    ASSERT_TRUE(enterTransaction(session, {1, "2025年01月01日", "08:00", "1"}));
    ASSERT_EQ(session.undoHistory.size(), 1U);
    // Deleted by a way that leaves no step of its own.
    ASSERT_EQ(deleteRecord(session, {dayFromCivil(2025, 1, 1), 480, 1}), DeletionResult::Deleted);

    // The queued "yes" answers the question the undo asks. Because the record is gone, undo
    // returns Unchanged and the last message says the record can no longer be undone. The undo
    // step is then dropped, and the ledger holds no live records.
    world.answers.push_back({"yes", {}});
    EXPECT_EQ(undoNewest(session), DeletionResult::Unchanged);
    ASSERT_EQ(world.unmatchedMessages.size(), 2U);
    EXPECT_EQ(world.unmatchedMessages.back(), "这笔登记的记录已经不在账本中（已被删除），无法撤销");
    EXPECT_TRUE(session.undoHistory.empty());
    EXPECT_EQ(session.ledger.LiveCount(), 0);
}

} // namespace
} // namespace qinghe
