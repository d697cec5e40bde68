/*
 * Turns the raw bytes of the settings file into the in-memory access state at startup. The size is
 * checked first, then all three text records are decoded and checked. Only after every check
 * passes are `access` and the stored count assigned, so a refused file leaves both as they were. A
 * refusal comes back as a FileProblem that pairs the message shown to the user with a finding that
 * names the file.
 */
#include "access/SettingsLoad.h"

#include "storage/DataFolders.h"
#include "storage/RecordCodecs.h"
#include "storage/StartupTexts.h"

#include <array>
#include <string>

namespace qinghe {

namespace {

constexpr std::size_t kSettingsFileSize = kSettingsRecordSize * kWindowTitleRecord;

std::string inSettingsFile(std::string_view what)
{
    return "设置文件 " + std::string(kSettingsFileName) + " " + std::string(what);
}

// The documented refusal of an empty password is the bare "数据损坏"; the question offering the
// backup copy says which one it was.
FileProblem emptyPassword(std::string_view which)
{
    return {std::string(texts::kDataDamaged), inSettingsFile("中的" + std::string(which) + "为空")};
}

FileProblem damaged(const std::string& found)
{
    return {texts::damagedMessage(found), found};
}

} // namespace

std::optional<FileProblem> loadSettings(std::span<const std::byte> settingsFile, AccessState& access,
                                        std::int32_t& storedLiveCount)
{
    // Checked before any subspan, which would otherwise reach past the end of the span.
    if (settingsFile.size() < kSettingsFileSize)
        return damaged(inSettingsFile("不完整：只有" + std::to_string(settingsFile.size()) + "字节，至少应有"
                                      + std::to_string(kSettingsFileSize) + "字节"));
    std::array<std::optional<std::string>, 3> texts;
    // Records from the administrator password to the title map to indices 0 to 2, the order the
    // structured binding below relies on.
    for (int record = kAdminPasswordRecord; record <= kWindowTitleRecord; ++record)
        texts[static_cast<std::size_t>(record - kAdminPasswordRecord)] =
            decodeSettingsText(settingsFile.subspan(settingsRecordOffset(record)).first<kSettingsRecordSize>());
    auto& [admin, accessPassword, title] = texts;
    // Any unreadable text refuses the whole file, before the empty-password checks.
    if (!admin || !accessPassword || !title)
        return damaged(inSettingsFile("中的密码或窗口标题无法读取"));
    // An empty password is refused as damage; the not-set text is a different, valid value.
    if (admin->empty())
        return emptyPassword("管理密码");
    if (accessPassword->empty())
        return emptyPassword("访问密码");

    // The header is decoded only once all texts have passed, so every output is assigned after the
    // last check.
    const SettingsHeader header = decodeSettingsHeader(settingsFile.first<kSettingsHeaderSize>());
    storedLiveCount = header.liveCount;
    access.AllowOthersToRecord = permissionAllowed(header.allowRecordFlag);
    access.AllowOthersToDelete = permissionAllowed(header.allowDeleteFlag);
    access.AdminPassword = std::move(*admin);
    access.AccessPassword = std::move(*accessPassword);
    access.WindowTitle = std::move(*title);
    return std::nullopt;
}

} // namespace qinghe
