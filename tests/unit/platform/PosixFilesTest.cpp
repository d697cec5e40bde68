#include "platform/posix/PosixFiles.h"

#include "FileFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qinghe {
namespace {

using fixtures::bytesOf;
using fixtures::readWholeFile;
using fixtures::writeWholeFile;

class PosixFilesTest : public ::testing::Test {
protected:
    std::string at(const std::string& name) const { return root.path() + "/" + name; }

    fixtures::TempFolder root;
    PosixFileSystem files;
};

TEST_F(PosixFilesTest, AccessSaysWhatIsThere)
{
    writeWholeFile(at("file"), bytesOf("x"));
    std::filesystem::create_directory(at("folder"));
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
    for (const auto& c : cases)
        EXPECT_EQ(files.accessOf(at(c.name)), c.access) << c.name;
}

TEST_F(PosixFilesTest, FolderIsListedRenamedAndRemovedWithItsFiles)
{
    ASSERT_TRUE(files.makeFolder(at("day.partial")));
    ASSERT_TRUE(files.createFile(at("day.partial/a.dat"), bytesOf("a")));
    ASSERT_TRUE(files.copyFile(at("day.partial/a.dat"), at("day.partial/b.dat")));
    std::vector<std::string> names = files.folderEntries(at("day.partial")).value_or(std::vector<std::string>{});
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"a.dat", "b.dat"}));

    ASSERT_TRUE(files.renameEntry(at("day.partial"), at("day")));
    EXPECT_EQ(readWholeFile(at("day/b.dat")), bytesOf("a"));
    EXPECT_FALSE(files.folderEntries(at("day.partial")));

    ASSERT_TRUE(files.removeFolder(at("day")));
    EXPECT_FALSE(std::filesystem::exists(at("day")));
}

TEST_F(PosixFilesTest, FolderHoldingAFolderIsNotRemoved)
{
    std::filesystem::create_directories(at("day/inner"));
    EXPECT_FALSE(files.removeFolder(at("day")));
    EXPECT_TRUE(std::filesystem::is_directory(at("day/inner")));
}

} // namespace
} // namespace qinghe
