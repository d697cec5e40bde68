/*
 * Tests checkFolders, which reads the program and mirror folders from outside the running program.
 * Each line it finds is graded sound, needing attention or a refusal, with exit status 0, 1 or 2.
 * Each case damages files by hand and requires the check to leave everything on disk as it found
 * it. Where a start-up would refuse, a real start-up runs on the same folders, and the check must
 * report its exact words. A started folder gives the sound case and the cases a start would repair
 * or ask about, and a file system that alters one read shows that the check reads again.
 */
#include "OfflineFixtures.h"

#include "offline/FolderCheck.h"
#include "platform/posix/PosixFiles.h"
#include "storage/StartupTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace qinghe {
namespace {

using fixtures::DataFoldersOnDisk;
using fixtures::sale;

// 09:00 on 2025-03-01, which is also the date of the backup that startOnce makes.
const LocalDateTime kToday{dayFromCivil(2025, 3, 1), 9 * 60};

// Joins the printed lines for failure messages.
std::string allLines(const FolderCheck& check)
{
    std::string text;
    for (const CheckLine& line : check.lines)
        text += printedLine(line) + "\n";
    return text;
}

// True if any line at this level contains the words anywhere in its text.
bool says(const FolderCheck& check, CheckLevel level, std::string_view words)
{
    return std::ranges::any_of(check.lines, [&](const CheckLine& line) {
        return line.level == level && line.text.find(words) != std::string::npos;
    });
}

// A named way to damage the folders; make may add paths to readOnly, which the test hands to the
// scripted platforms' world.readOnly.
struct Damage {
    const char* what;
    std::function<void(DataFoldersOnDisk&, std::set<std::string>& readOnly)> make;
};

// From 1950 to 2000 this gives 51 records, one sale each year on January 1.
std::vector<LedgerRecord> oneRecordEachYear(int from, int to)
{
    std::vector<LedgerRecord> records;
    for (int year = from; year <= to; ++year)
        records.push_back(sale(year, 1, 1));
    return records;
}

// Each kind of damage the start-up refuses, with no mirror to stand in: the check calls it a
// refused start, in the words the start-up itself shows, and leaves every file as it was.
TEST(FolderCheckTest, EveryRefusedStartIsARefusalInTheStartUpsOwnWords)
{
    const Damage damages[] = {
        {"ledger and its mirror missing", [](auto& d, auto&) { std::filesystem::remove(d.file(kLedgerFileName)); }},
        {"settings and its mirror missing", [](auto& d, auto&) { std::filesystem::remove(d.file(kSettingsFileName)); }},
        {"settings cut short", [](auto& d, auto&) { std::filesystem::resize_file(d.file(kSettingsFileName), 40); }},
        {"empty administrator password",
         [](auto& d, auto&) { d.writeAt(d.file(kSettingsFileName), settingsRecordOffset(kAdminPasswordRecord), fixtures::bytesOf({0, 0})); }},
        {"title longer than its record",
         [](auto& d, auto&) { d.writeAt(d.file(kSettingsFileName), settingsRecordOffset(kWindowTitleRecord), fixtures::bytesOf({40, 0})); }},
        {"ledger record out of range",
         [](auto& d, auto&) { d.writeAt(d.file(kLedgerFileName), kLedgerRecordSize, encodeLedgerRecord(sale(2025, 1, 2, 600))); }},
        {"count the ledger does not explain",
         [](auto& d, auto&) { d.writeAt(d.file(kSettingsFileName), 0, encodeLiveCount(7)); }},
        {"ledger torn inside a record, count off",
         [](auto& d, auto&) {
             // Three whole records plus 5 bytes of a fourth, with the count set to 2.
             std::filesystem::resize_file(d.file(kLedgerFileName), 3 * kLedgerRecordSize + 5);
             d.writeAt(d.file(kSettingsFileName), 0, encodeLiveCount(2));
         }},
        {"more years than the year table holds", [](auto& d, auto&) { d.install(oneRecordEachYear(1950, 2000)); }},
        {"a live record past the last slot the program can number",
         [](auto& d, auto&) {
             // Offset 999999 records puts this record in slot 1000000, and the count is raised to
             // 4 to take it in.
             d.writeAt(d.file(kLedgerFileName), 999999 * kLedgerRecordSize, encodeLedgerRecord(sale(2025, 1, 3)));
             d.writeAt(d.file(kSettingsFileName), 0, encodeLiveCount(4));
         }},
        {"a folder in the ledger's place",
         [](auto& d, auto&) {
             std::filesystem::remove(d.file(kLedgerFileName));
             std::filesystem::create_directory(d.file(kLedgerFileName));
         }},
        {"settings file that cannot be written", [](auto& d, auto& readOnly) { readOnly.insert(d.file(kSettingsFileName)); }},
        {"a folder in the catalogue's place",
         [](auto& d, auto&) {
             std::filesystem::remove(d.file(kCatalogueFileName));
             std::filesystem::create_directory(d.file(kCatalogueFileName));
         }},
        {"a mirror that cannot be written",
         [](auto& d, auto& readOnly) {
             // Only this case has a mirror, and that settings copy is made unwritable.
             std::filesystem::copy_file(d.file(kSettingsFileName), d.mirrorFile(kSettingsMirrorName));
             readOnly.insert(d.mirrorFile(kSettingsMirrorName));
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        DataFoldersOnDisk d;
        // There is no startOnce here, so no mirror exists unless a case makes one.
        d.install({sale(2025, 1, 1), sale(2025, 1, 2), sale(2025, 2, 1)});
        std::set<std::string> readOnly;
        damage.make(d, readOnly);

        fixtures::Scripted disk;
        disk.world.readOnly = readOnly;
        // The check must leave everything as found, even when it reports a refusal.
        const auto before = d.everything();
        const FolderCheck check = checkFolders(disk.platform, d.folders(), kToday);
        EXPECT_EQ(d.everything(), before);

        // A separate scripted platform, with the same unwritable paths, for a real start-up.
        fixtures::Scripted start;
        start.world.readOnly = readOnly;
        Session session(start.platform, d.folders());
        fixtures::DataFoldersOnDisk::NoWindows screen;
        startUp(session, screen);
        ASSERT_TRUE(start.platform.processEnded());
        ASSERT_FALSE(start.world.unmatchedMessages.empty());
        // The last message the start showed is its refusal.
        const std::string refusal = start.world.unmatchedMessages.back();

        EXPECT_EQ(check.exitStatus(), 2) << allLines(check);
        // The check must have a refusal line that begins with exactly the start's message.
        EXPECT_TRUE(std::ranges::any_of(check.lines, [&](const CheckLine& line) {
            return line.level == CheckLevel::Refusal && line.text.starts_with(refusal);
        })) << refusal << "\n" << allLines(check);
    }
}

// A folder after an orderly start: both mirrors level, the day's backup made.
class StartedFolder : public ::testing::Test {
protected:
    StartedFolder()
    {
        // Four slots with slot 2 deleted: 3 valid records and 1 freed slot, as the sound case
        // expects.
        d.install({sale(2025, 1, 1), {1, 60, static_cast<double>(kDeletionMarkDay)}, sale(2025, 1, 2), sale(2025, 2, 1)});
        d.startOnce(kToday);
    }

    FolderCheck check()
    {
        const auto before = d.everything();
        FolderCheck found = checkFolders(disk, d.folders(), kToday);
        EXPECT_EQ(d.everything(), before);
        return found;
    }

    DataFoldersOnDisk d;
    PosixFileSystem disk;
};

TEST_F(StartedFolder, SoundFolderSaysSoForEachFileMirrorAndBackup)
{
    const FolderCheck found = check();
    EXPECT_EQ(found.exitStatus(), 0) << allLines(found);
    for (const std::string_view words : {"shuju.dat 完好：3条有效记录，1个删除后空出的位置", "set.dat 完好", "sjm.dat 存在",
                                         "镜像 amy93n.xis 与 shuju.dat 相同", "镜像 k1uvkm8.xis 与 set.dat 相同",
                                         "每日备份1份，最新的是 2025-03-01", "最新的每日备份 2025-03-01 完好：3条有效记录"})
        EXPECT_TRUE(says(found, CheckLevel::Sound, words)) << words << "\n" << allLines(found);
}

TEST_F(StartedFolder, WhatAStartWouldRepairOrAskAboutNeedsAttention)
{
    // The day's backup copy of the ledger inside the mirror folder.
    const std::string backupLedger = d.mirror.path() + "/backups/2025-03-01/shuju.dat";
    const Damage cases[] = {
        {"镜像 amy93n.xis 与 shuju.dat 不同（长度相同，从第15个字节起不同）",
         [](auto& d, auto&) { d.writeAt(d.mirrorFile(kLedgerMirrorName), 12, encodeLedgerRecord(sale(2024, 1, 1))); }},
        {"镜像 k1uvkm8.xis 不存在", [](auto& d, auto&) { std::filesystem::remove(d.mirrorFile(kSettingsMirrorName)); }},
        {"shuju.dat 不存在：启动时会用镜像 amy93n.xis 的副本恢复它",
         [](auto& d, auto&) { std::filesystem::remove(d.file(kLedgerFileName)); }},
        {"set.dat 记录的有效记录是4条，而 shuju.dat 中有3条",
         [](auto& d, auto&) {
             // Both the settings file and its mirror say 4 while the ledger holds 3.
             d.writeAt(d.file(kSettingsFileName), 0, encodeLiveCount(4));
             d.writeAt(d.mirrorFile(kSettingsMirrorName), 0, encodeLiveCount(4));
         }},
        {"启动时会询问：数据损坏：账本文件 shuju.dat 的第3条记录无法识别",
         [](auto& d, auto&) { d.writeAt(d.file(kLedgerFileName), 2 * kLedgerRecordSize, encodeLedgerRecord(sale(2025, 1, 2, 600))); }},
        {"商品数据文件 sp.dat 中第 2 号商品的记录已损坏",
         [](auto& d, auto&) { d.writeAt(d.file(kCatalogueFileName), kCatalogueRecordSize, fixtures::bytesOf({0xFF, 0xFF})); }},
        {"最新的每日备份 2025-03-01 有问题：数据损坏：账本文件 shuju.dat",
         [&](auto& d, auto&) { d.writeAt(backupLedger, 0, encodeLedgerRecord(sale(2025, 1, 1, 600))); }},
        {"还没有每日备份", [](auto& d, auto&) { std::filesystem::remove_all(d.mirror.path() + "/backups"); }},
    };
    // One snapshot of the started folder restores it after each case.
    const auto original = d.everything();
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.what);
        std::set<std::string> unused;
        damage.make(d, unused);
        const FolderCheck found = check();
        EXPECT_EQ(found.exitStatus(), 1) << allLines(found);
        EXPECT_TRUE(says(found, CheckLevel::Attention, damage.what)) << allLines(found);
        // Back to the started folder for the next case.
        std::filesystem::remove_all(d.mirror.path() + "/backups");
        // std::map orders a folder before the paths inside it, so each folder is created before
        // its files are written.
        for (const auto& [path, content] : original) {
            if (content == "folder") {
                std::filesystem::create_directories(path);
                continue;
            }
            // Each entry is stored as mode, colon, bytes; only the bytes are written back.
            const std::string bytes = content.substr(content.find(':') + 1);
            fixtures::writeWholeFile(path, std::as_bytes(std::span(bytes)));
        }
    }
}

// The running program writes between two reads of the check: what it read no longer belongs
// together, so it reads again instead of reporting damage that is not there.
TEST_F(StartedFolder, AWriteThatLandsDuringTheReadIsReadAgain)
{
    class WriteDuringFirstRead final : public PosixFileSystem {
    public:
        explicit WriteDuringFirstRead(std::string settings) : settings_(std::move(settings)) {}
        std::optional<std::vector<std::byte>> readFile(const std::string& path) override
        {
            std::optional<std::vector<std::byte>> bytes = PosixFileSystem::readFile(path);
            // Only the first read of the settings is altered, so a second read sees the file as it
            // really is.
            if (path == settings_ && bytes && !changed_) {
                changed_ = true;
                // The count as it stood a moment before two entries that the ledger already holds.
                const std::array<std::byte, 4> earlier = encodeLiveCount(1);
                // The live count is the first four bytes of the settings file, where install
                // writes it.
                std::copy(earlier.begin(), earlier.end(), bytes->begin());
            }
            return bytes;
        }

    private:
        std::string settings_;
        bool changed_ = false;
    };
    WriteDuringFirstRead busy(d.file(kSettingsFileName));
    const FolderCheck found = checkFolders(busy, d.folders(), kToday);
    // Status 0: the first read's count of 1 against 3 records is not reported as damage.
    EXPECT_EQ(found.exitStatus(), 0) << allLines(found);
}

} // namespace
} // namespace qinghe
