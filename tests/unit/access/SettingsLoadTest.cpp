/*
 * Checks loading of the settings file. settingsWith builds a file from the installed one, with
 * chosen passwords and a live count of 7. loadSettings must then do one of two things. Either it
 * fills the access state and the stored count and returns no problem, or it returns a FileProblem
 * and leaves both outputs as they were.
 */
#include "access/SettingsLoad.h"

#include "storage/InstalledFiles.h"
#include "storage/RecordCodecs.h"
#include "storage/StartupTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qinghe {
namespace {

// Starts from the installed file's bytes, so every record other than the two passwords and the
// leading count keeps its installed content. The texts passed in must be encodable, since the
// encoding result is taken without a check.
std::vector<std::byte> settingsWith(std::string_view admin, std::string_view access)
{
    std::vector<std::byte> file = installedSettingsFile();
    const auto place = [&](int record, std::string_view text) {
        const SettingsRecordBytes bytes = *encodeSettingsText(text);
        std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(settingsRecordOffset(record)));
    };
    place(kAdminPasswordRecord, admin);
    place(kAccessPasswordRecord, access);
    // The live count is written over the file's first bytes, ahead of the records; 7 is what the
    // first test expects back in stored.
    const auto count = encodeLiveCount(7);
    std::copy(count.begin(), count.end(), file.begin());
    return file;
}

TEST(SettingsLoadTest, SoundFileFillsTheAccessStateAndTheStoredCount)
{
    AccessState access;
    std::int32_t stored = 0;
    ASSERT_EQ(loadSettings(settingsWith("abcd", "1234"), access, stored), std::nullopt);
    EXPECT_EQ(access.AdminPassword, "abcd");
    EXPECT_EQ(access.AccessPassword, "1234");
    // settingsWith never touches the window title record, so the title must read back as the
    // installed one.
    EXPECT_EQ(access.WindowTitle, kInstalledWindowTitle);
    EXPECT_EQ(stored, 7);
}

TEST(SettingsLoadTest, DamagedFileChangesNothingAndSaysWhatWasFound)
{
    std::vector<std::byte> cutShort = settingsWith("abcd", "1234");
    // 52 bytes is below the 96-byte minimum, and the expected message names both sizes.
    cutShort.resize(52);
    std::vector<std::byte> unreadableTitle = settingsWith("abcd", "1234");
    unreadableTitle[settingsRecordOffset(kWindowTitleRecord)] = std::byte{23}; // longer than its record
    struct Case {
        const char* what;
        std::vector<std::byte> file;
        std::string message;
        std::string found;
    };
    const std::string shortFound = "设置文件 set.dat 不完整：只有52字节，至少应有96字节";
    const std::string textFound = "设置文件 set.dat 中的密码或窗口标题无法读取";
    // The two unreadable files expect the found text wrapped by texts::damagedMessage. An empty
    // password expects a fixed short message instead, so message and found are checked separately.
    const Case cases[] = {
        {"cut to 52 bytes", cutShort, texts::damagedMessage(shortFound), shortFound},
        {"a title longer than its record", unreadableTitle, texts::damagedMessage(textFound), textFound},
        {"an empty administrator password", settingsWith("", "1234"), "数据损坏", "设置文件 set.dat 中的管理密码为空"},
        {"an empty access password", settingsWith("abcd", ""), "数据损坏", "设置文件 set.dat 中的访问密码为空"},
    };
    for (const Case& c : cases) {
        AccessState access;
        // Sentinels set before loading: any write by a failing load would show as a changed
        // password or a count other than -1.
        access.AdminPassword = "kept";
        std::int32_t stored = -1;
        const std::optional<FileProblem> problem = loadSettings(c.file, access, stored);
        ASSERT_TRUE(problem) << c.what;
        EXPECT_EQ(problem->message, c.message) << c.what;
        EXPECT_EQ(problem->found, c.found) << c.what;
        EXPECT_EQ(access.AdminPassword, "kept") << c.what;
        EXPECT_EQ(stored, -1) << c.what;
    }
}

} // namespace
} // namespace qinghe
