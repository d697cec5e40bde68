/*
 * Tests how two copies of the settings file are compared. Each case starts from the installed
 * settings image with the administrator password "abcd", applies one Change and compares the
 * result with the untouched copy. `settingsCopiesOneChangeApart` must accept a difference only in
 * flags, counts or the title, and refuse changed passwords, malformed values and a different
 * length. `settingsCopiesDifference` must name the differing fields without showing any password
 * text.
 */
#include "access/SettingsCopies.h"

#include "FileFixtures.h"
#include "storage/InstalledFiles.h"
#include "storage/LittleEndian.h"
#include "storage/RecordCodecs.h"

#include <gtest/gtest.h>

#include <functional>

namespace qinghe {
namespace {

using Change = std::function<void(std::vector<std::byte>&)>;

std::vector<std::byte> settingsWith(const Change& change)
{
    // The administrator password is set before `change` runs, so a case can still overwrite it.
    std::vector<std::byte> bytes = installedSettingsFile();
    const SettingsRecordBytes admin = *encodeSettingsText("abcd");
    // The encoded value is dereferenced without a check, so every text passed here must be one the
    // settings encoding can hold.
    std::copy(admin.begin(), admin.end(), bytes.begin() + static_cast<std::ptrdiff_t>(settingsRecordOffset(kAdminPasswordRecord)));
    change(bytes);
    return bytes;
}

Change text(int record, std::string_view value)
{
    return [record, value](std::vector<std::byte>& bytes) {
        const SettingsRecordBytes encoded = *encodeSettingsText(value);
        std::copy(encoded.begin(), encoded.end(), bytes.begin() + static_cast<std::ptrdiff_t>(settingsRecordOffset(record)));
    };
}

Change number(std::size_t offset, std::int32_t value)
{
    // Writes a little-endian 32-bit value at a byte offset, the form in which the file holds flags
    // and counts.
    return [offset, value](std::vector<std::byte>& bytes) { writeLittleEndian(std::span<std::byte>(bytes), offset, value); };
}

TEST(SettingsCopiesTest, OnlyFlagsCountsAndATitleAreExplainedByOneInterruptedChange)
{
    const Change nothing = [](std::vector<std::byte>&) {};
    struct Case {
        const char* what;
        Change change;
        bool oneChange;
    };
    const Case cases[] = {
        {"the same", nothing, true},
        {"a permission", number(kAllowDeleteFlagOffset, 1), true},
        {"the count, which the ledger judges", number(kLiveCountOffset, 7), true},
        {"the window title", text(kWindowTitleRecord, "小店"), true},
        {"a password changed", text(kAdminPasswordRecord, "ebcd"), false},
        {"the password not set in the file", text(kAdminPasswordRecord, kPasswordNotSet), false},
        {"the access password set in the file", text(kAccessPasswordRecord, "1234"), false},
        {"a title with a control character", text(kWindowTitleRecord, "小\x07店"), false},
        {"a permission that is neither 0 nor 1", number(kAllowRecordFlagOffset, 2), false},
        {"the reserved byte", number(4, 9), false},
        {"bytes after the title", [](std::vector<std::byte>& bytes) { bytes.push_back(std::byte{1}); }, false},
    };
    // Every case is compared with this one unchanged copy, so the first case checks that identical
    // copies count as one change apart.
    const std::vector<std::byte> mirror = settingsWith(nothing);
    for (const Case& c : cases)
        EXPECT_EQ(settingsCopiesOneChangeApart(settingsWith(c.change), mirror), c.oneChange) << c.what;
    // A copy cut short to 50 bytes is refused as well.
    EXPECT_FALSE(settingsCopiesOneChangeApart(std::vector<std::byte>(mirror.begin(), mirror.begin() + 50), mirror));
}

TEST(SettingsCopiesTest, DifferenceNamesTheFieldsAndShowsNoPassword)
{
    const std::vector<std::byte> file = settingsWith(text(kAdminPasswordRecord, "ebcd"));
    std::vector<std::byte> mirror = settingsWith(number(kLiveCountOffset, 4));
    const std::string difference = settingsCopiesDifference(file, mirror);
    // The message opens with the list of differing fields, up to its first "。". Here that list is
    // the record count and the administrator password, in that order.
    EXPECT_EQ(difference.substr(0, difference.find("。")), "两份的记录条数、管理密码不同");
    // Neither the old nor the new password may appear anywhere in the message.
    EXPECT_EQ(difference.find("abcd"), std::string::npos);
    EXPECT_EQ(difference.find("ebcd"), std::string::npos);
}

} // namespace
} // namespace qinghe
