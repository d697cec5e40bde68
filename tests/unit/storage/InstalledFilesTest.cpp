/*
 * Checks the exact bytes of the settings and view-state files produced at install time, and how
 * installDataFiles fills a data folder. installDataFiles creates the ledger, settings and
 * view-state files with permission 0600, does not create the catalogue file, and keeps any file
 * that already exists. After a refused write it leaves no settings file behind, so a later run can
 * install again. The byte checks compare hex strings so that a failure shows which bytes differ.
 */
#include "storage/InstalledFiles.h"

#include "FileFixtures.h"
#include "ScriptedFixtures.h"
#include "storage/DataFolders.h"
#include "storage/RecordCodecs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qinghe {
namespace {

using fixtures::bytesOf;
using fixtures::hex;

// zeros(3) gives "00 00 00", and zeros(0) gives an empty string.
std::string zeros(std::size_t count)
{
    return hex(std::vector<std::byte>(count));
}

// The blank is left out when either side is empty, so joining a full-width field with zeros(0)
// does not leave a trailing blank.
std::string join(const std::string& a, const std::string& b)
{
    return a.empty() || b.empty() ? a + b : a + " " + b;
}

TEST(InstalledFilesTest, SettingsStartWithNoRecordsNoPermissionsNoPasswordsAndTheProgramName)
{
    const std::vector<std::byte> file = installedSettingsFile();
    // 96 bytes: a 24-byte header, then three 24-byte records at offsets 24, 48 and 72.
    ASSERT_EQ(file.size(), 96U);
    const std::span<const std::byte> bytes(file);
    EXPECT_EQ(hex(bytes.first(24)), zeros(24)); // count 0, reserved 0, both flags 0
    // A two-byte length of 11 and then the 11 text bytes make 13 bytes, which leaves 11 zero bytes
    // to fill the 24-byte record.
    const std::string sentinel = hex(bytesOf({0x0b, 0x00, 'f', 'c', 'b', 'P', 'I', 'Y', 'D', '5', '2', '1', '0'}));
    EXPECT_EQ(hex(bytes.subspan(24, 24)), join(sentinel, zeros(11)));
    EXPECT_EQ(hex(bytes.subspan(48, 24)), join(sentinel, zeros(11)));
    // Length 8 and the eight GBK bytes make 10 bytes, which leaves 14 zero bytes of padding.
    const std::string title = hex(bytesOf({0x08, 0x00, 0xc7, 0xe0, 0xba, 0xcc, 0xd5, 0xcb, 0xb2, 0xbe}));
    EXPECT_EQ(hex(bytes.subspan(72, 24)), join(title, zeros(14)));
}

TEST(InstalledFilesTest, ViewStateHoldsThirtyEmptyRowsAndTheDayReport)
{
    const std::vector<std::byte> file = installedViewStateFile();
    // 1474 bytes: 30 rows of 48 bytes, which end at 1440, followed by a 34-byte tail.
    ASSERT_EQ(file.size(), 1474U);
    const std::span<const std::byte> bytes(file);
    // Product 0, minute -1, 9999-12-31, an empty report text.
    const std::string emptyRow = join(hex(bytesOf({0x00, 0x00, 0xff, 0xff, 0x00, 0x00, 0x00, 0x80, 0x40, 0x92, 0x46, 0x41, 0x00, 0x00})),
                                      zeros(34));
    for (std::size_t row = 0; row < 30; ++row)
        EXPECT_EQ(hex(bytes.subspan(row * 48, 48)), emptyRow) << row;
    // 12 + 2 + 20 bytes make up the whole 34-byte tail, from offset 1440 to 1474.
    EXPECT_EQ(hex(bytes.subspan(1440, 12)), zeros(12)); // every page 0 and the unused slot
    EXPECT_EQ(hex(bytes.subspan(1452, 2)), "02 00");    // 按日查看
    EXPECT_EQ(hex(bytes.subspan(1454, 20)), zeros(20)); // every sort slot 0
}

// Each test gets a new temporary folder. `files` is the scripted platform seen only through the
// FileSystem interface that installDataFiles takes.
class InstallDataFilesTest : public ::testing::Test {
protected:
    std::string file(std::string_view name) const { return folder.path() + "/" + std::string(name); }

    fixtures::TempFolder folder;
    fixtures::Scripted scripted;
    FileSystem& files = scripted.platform;
};

TEST_F(InstallDataFilesTest, EmptyFolderReceivesAllThreeFiles)
{
    ASSERT_TRUE(installDataFiles(files, folder.path()));
    // The ledger is created with no content, so the existence check that follows is what tells it
    // apart from a missing file.
    EXPECT_TRUE(fixtures::readWholeFile(file(kLedgerFileName)).empty());
    EXPECT_TRUE(std::filesystem::exists(file(kLedgerFileName)));
    EXPECT_EQ(hex(fixtures::readWholeFile(file(kSettingsFileName))), hex(installedSettingsFile()));
    EXPECT_EQ(hex(fixtures::readWholeFile(file(kViewStateFileName))), hex(installedViewStateFile()));
    for (const std::string_view name : {kLedgerFileName, kSettingsFileName, kViewStateFileName})
        EXPECT_EQ(fixtures::permissionBits(file(name)), 0600U) << name;
    EXPECT_FALSE(std::filesystem::exists(file(kCatalogueFileName)));
}

TEST_F(InstallDataFilesTest, ExistingFileIsNeverOverwritten)
{
    const std::string_view names[] = {kLedgerFileName, kSettingsFileName, kViewStateFileName};
    // Each of the three files in turn is the only one present before installing. The inner loop
    // removes all three first so that earlier rounds leave nothing behind.
    for (const std::string_view kept : names) {
        for (const std::string_view name : names)
            std::filesystem::remove(file(name));
        const std::vector<std::byte> content = bytesOf("operator's data");
        fixtures::writeWholeFile(file(kept), content);

        ASSERT_TRUE(installDataFiles(files, folder.path())) << kept;
        EXPECT_EQ(fixtures::readWholeFile(file(kept)), content) << kept;
        for (const std::string_view name : names)
            EXPECT_TRUE(std::filesystem::exists(file(name))) << kept << " " << name;
    }

    // A run with every file already present must leave the settings bytes exactly as they were.
    const auto before = fixtures::readWholeFile(file(kSettingsFileName));
    ASSERT_TRUE(installDataFiles(files, folder.path()));
    EXPECT_EQ(fixtures::readWholeFile(file(kSettingsFileName)), before);
}

TEST_F(InstallDataFilesTest, UnwritableFileIsReportedAsAFailureAndLeavesNoHalfFile)
{
    // Writes to the settings file are set to fail before installing. Once the failure is lifted, a
    // second run must install the full 96-byte file.
    scripted.world.failWritesAfter(file(kSettingsFileName), 0);
    EXPECT_FALSE(installDataFiles(files, folder.path()));
    // A half-written settings file would pass for an installed one at the next try.
    EXPECT_FALSE(std::filesystem::exists(file(kSettingsFileName)));
    scripted.world.stopFailingWrites(file(kSettingsFileName));
    EXPECT_TRUE(installDataFiles(files, folder.path()));
    EXPECT_EQ(fixtures::readWholeFile(file(kSettingsFileName)).size(), 96U);
    // A folder that does not exist makes installDataFiles report failure.
    EXPECT_FALSE(installDataFiles(files, folder.path() + "/missing-folder"));
}

} // namespace
} // namespace qinghe
