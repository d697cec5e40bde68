/*
 * Fills the main state from the settings file. The two permission flags come from the header
 * first, then the records from the administrator password to the window title are read and decoded
 * as text. An unreadable header or record ends with the unreadable message. A text that does not
 * decode, or an empty password, ends with the damaged message. Either way the passwords and title
 * are left unchanged, though the permissions may already be set.
 */
#include "storage/SettingsLoad.h"

#include "storage/StartupTexts.h"

namespace qinghe {

std::optional<std::string> loadSettings(DataStore& store, MainState& state)
{
    const std::optional<SettingsHeader> header = store.readSettingsHeader();
    if (!header)
        return std::string(texts::kDataUnreadable);
    state.AllowOthersToRecord = permissionAllowed(header->allowRecordFlag);
    state.AllowOthersToDelete = permissionAllowed(header->allowDeleteFlag);

    // One slot per record in order; the binding below takes the three slots as administrator
    // password, access password and title.
    std::optional<std::string> loaded[3];
    for (int record = kAdminPasswordRecord; record <= kWindowTitleRecord; ++record) {
        const std::optional<SettingsRecordBytes> bytes = store.readSettingsRecord(record);
        if (!bytes)
            return std::string(texts::kDataUnreadable);
        loaded[record - kAdminPasswordRecord] = decodeSettingsText(*bytes);
    }
    auto& [admin, access, title] = loaded;
    // The title may be empty; only the two passwords must hold text.
    if (!admin || !access || !title || admin->empty() || access->empty())
        return std::string(texts::kDataDamaged);
    state.AdminPassword = std::move(*admin);
    state.AccessPassword = std::move(*access);
    state.WindowTitle = std::move(*title);
    return std::nullopt;
}

} // namespace qinghe
