#include "storage/MirrorOwnership.h"

#include "FileFixtures.h"
#include "platform/posix/PosixFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qinghe {
namespace {

class MirrorOwnershipTest : public ::testing::Test {
protected:
    void mark(const std::string& mirror, const std::string& program)
    {
        std::filesystem::create_directories(mirror);
        fixtures::writeWholeFile(mirror + "/owner.txt", fixtures::bytesOf(program + "\n"));
    }

    fixtures::TempFolder root;
    PosixFileSystem files;
    const std::string base = root.path() + "/share/qinghe-ledger";
    const std::string shop = root.path() + "/shop";
    const std::string second = root.path() + "/second";
};

TEST_F(MirrorOwnershipTest, EachProgramFolderKeepsAMirrorFolderOfItsOwn)
{
    // A folder of an earlier version, without a mark, goes on serving whoever starts with it.
    std::filesystem::create_directories(base);
    EXPECT_EQ(mirrorFolderServing(files, shop, base), base);
    markMirrorFolder(files, DataFolders{shop, base});
    EXPECT_EQ(fixtures::readWholeFile(base + "/owner.txt"), fixtures::bytesOf(shop + "\n"));
    EXPECT_EQ(mirrorFolderServing(files, shop, base), base);

    // A second shop gets the next free folder, and finds it again at every start.
    EXPECT_EQ(mirrorFolderServing(files, second, base), base + "-2");
    std::filesystem::create_directories(base + "-2");
    markMirrorFolder(files, DataFolders{second, base + "-2"});
    EXPECT_EQ(mirrorFolderServing(files, second, base), base + "-2");
    EXPECT_EQ(mirrorFolderServing(files, shop, base), base);

    // A mark that cannot be read is another folder's, never adopted.
    mark(base + "-3", "");
    std::filesystem::remove(base + "/owner.txt");
    std::filesystem::create_directory(base + "/owner.txt");
    EXPECT_EQ(mirrorFolderServing(files, root.path() + "/third", base), base + "-4");
}

TEST_F(MirrorOwnershipTest, ExistingMarkIsNeverRewritten)
{
    mark(base, second);
    markMirrorFolder(files, DataFolders{shop, base});
    EXPECT_EQ(fixtures::readWholeFile(base + "/owner.txt"), fixtures::bytesOf(second + "\n"));
}

} // namespace
} // namespace qinghe
