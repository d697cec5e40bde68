/*
 * Checks the POSIX file layer against a real temporary folder. Each test makes entries with the
 * standard library or mkfifo, calls PosixFileSystem, and then checks both the returned value and
 * what is left on disk. Every test gets a fresh fixture, and with it a new folder plus a helper
 * that joins a name onto that folder. The tests cover how access is classified, a folder's life
 * from creation to removal, the refusal of anything that is not a regular file, symbolic links at
 * the places the layer writes or removes, and the owner-only permissions the layer sets.
 */
#include "platform/posix/PosixFiles.h"

#include "FileFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

namespace qinghe {
namespace {

using fixtures::bytesOf;
using fixtures::readWholeFile;
using fixtures::writeWholeFile;

class PosixFilesTest : public ::testing::Test {
protected:
    // Joins with a plain slash, so a name like "day.partial/a.dat" reaches into a subfolder the
    // test made earlier.
    std::string at(const std::string& name) const { return root.path() + "/" + name; }

    fixtures::TempFolder root;
    PosixFileSystem files;
};

TEST_F(PosixFilesTest, AccessSaysWhatIsThere)
{
    writeWholeFile(at("file"), bytesOf("x"));
    std::filesystem::create_directory(at("folder"));
    // Each case pairs a name under the root with the class accessOf must give; a folder that
    // exists is expected as Unreadable, neither Missing nor ReadWrite.
    const struct {
        const char* name;
        FileAccess access;
    } cases[] = {
        {"file", FileAccess::ReadWrite},
        {"missing", FileAccess::Missing},
        {"folder", FileAccess::Unreadable},
        // Nothing can be under a file: a name there is missing, never "there but unreadable",
        // which would send a search for a free name round for ever.
        {"file/inside", FileAccess::Missing},
    };
    // The name is streamed into each failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(files.accessOf(at(c.name)), c.access) << c.name;
}

TEST_F(PosixFilesTest, FolderIsListedRenamedAndRemovedWithItsFiles)
{
    ASSERT_TRUE(files.makeFolder(at("day.partial")));
    ASSERT_TRUE(files.createFile(at("day.partial/a.dat"), bytesOf("a")));
    ASSERT_TRUE(files.copyFile(at("day.partial/a.dat"), at("day.partial/b.dat")));
    // value_or turns a failed listing into an empty list, so a failure shows as a mismatch with
    // the two names instead of a crash; sorting makes the check independent of the order the
    // folder lists in.
    std::vector<std::string> names = files.folderEntries(at("day.partial")).value_or(std::vector<std::string>{});
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a.dat", "b.dat"}));

    // The rename carries the files with it: the copy made earlier reads back under the new name,
    // and the old name no longer lists.
    ASSERT_TRUE(files.renameEntry(at("day.partial"), at("day")));
    EXPECT_EQ(readWholeFile(at("day/b.dat")), bytesOf("a"));
    EXPECT_FALSE(files.folderEntries(at("day.partial")));

    // Here removeFolder succeeds on a folder still holding two files, unlike the next test where
    // the content is a folder.
    ASSERT_TRUE(files.removeFolder(at("day")));
    EXPECT_FALSE(std::filesystem::exists(at("day")));
}

TEST_F(PosixFilesTest, FolderHoldingAFolderIsNotRemoved)
{
    std::filesystem::create_directories(at("day/inner"));
    // A subfolder stops the removal, and the check after it shows that nothing inside was taken
    // either.
    EXPECT_FALSE(files.removeFolder(at("day")));
    EXPECT_TRUE(std::filesystem::is_directory(at("day/inner")));
}

TEST_F(PosixFilesTest, OnlyRegularFilesAreOpenedReadOrCopied)
{
    // A pipe would hang the open or the read, a device never ends, a folder is not a file.
    ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
    // A link to /dev/zero puts an endless device under a plain name.
    std::filesystem::create_symlink("/dev/zero", at("zero"));
    std::filesystem::create_directory(at("folder"));
    // Each name is tried against all four calls; no copy may appear for any of them, as the check
    // after the loop confirms.
    for (const char* name : {"pipe", "zero", "folder"}) {
        EXPECT_FALSE(files.openFile(at(name), OpenMode::ExistingOnly)) << name;
        EXPECT_FALSE(files.openLocked(at(name), OpenMode::CreateIfMissing)) << name;
        EXPECT_FALSE(files.copyFile(at(name), at("copy"))) << name;
        EXPECT_EQ(files.accessOf(at(name)), FileAccess::Unreadable) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(at("copy")));
}

TEST_F(PosixFilesTest, LinkAtTheTemporaryNameIsReplacedNotFollowed)
{
    writeWholeFile(at("elsewhere"), bytesOf("the operator's own"));
    // A link is planted at the target name plus ".partial"; writing through it would overwrite the
    // file it points at.
    std::filesystem::create_symlink(at("elsewhere"), at("copy.csv.partial"));
    ASSERT_TRUE(files.createFile(at("copy.csv"), bytesOf("new")));
    EXPECT_EQ(readWholeFile(at("elsewhere")), bytesOf("the operator's own"));
    EXPECT_EQ(readWholeFile(at("copy.csv")), bytesOf("new"));
    // symlink_status looks at the link itself rather than its target, so the check needs the link
    // gone, not merely dangling.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(at("copy.csv.partial"))));
}

TEST_F(PosixFilesTest, LinkInAFoldersPlaceIsRemovedItself)
{
    std::filesystem::create_directory(at("elsewhere"));
    writeWholeFile(at("elsewhere/keep"), bytesOf("k"));
    // A directory link stands where a folder is expected; removing it must drop only the link and
    // leave the target folder and its file as they were.
    std::filesystem::create_directory_symlink(at("elsewhere"), at("day"));
    EXPECT_TRUE(files.removeFolder(at("day")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(at("day"))));
    EXPECT_EQ(readWholeFile(at("elsewhere/keep")), bytesOf("k"));
}

TEST_F(PosixFilesTest, WhatTheProgramOpensOrKeepsIsMadeOwnerOnly)
{
    writeWholeFile(at("loose.dat"), bytesOf("x"));
    // Group and world read bits are set first so the narrowing to 0600 is visible; merely opening
    // the existing file is expected to change them.
    std::filesystem::permissions(at("loose.dat"), std::filesystem::perms(0644));
    EXPECT_TRUE(files.openFile(at("loose.dat"), OpenMode::ExistingOnly));
    EXPECT_EQ(fixtures::permissionBits(at("loose.dat")), 0600U);

    std::filesystem::create_directory(at("folder"));
    std::filesystem::permissions(at("folder"), std::filesystem::perms(0755));
    EXPECT_TRUE(files.keepToOwner(at("folder")));
    EXPECT_EQ(fixtures::permissionBits(at("folder")), 0700U);
    // A missing path gives false rather than making anything.
    EXPECT_FALSE(files.keepToOwner(at("missing")));
}

} // namespace
} // namespace qinghe
