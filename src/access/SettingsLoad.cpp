#include "access/SettingsLoad.h"

#include "storage/StartupTexts.h"

namespace qinghe {

std::optional<std::string> loadSettings(DataStore& store, AccessState& access)
{
    const std::optional<SettingsHeader> header = store.readSettingsHeader();
    if (!header)
        return std::string(texts::kDataUnreadable);
    access.AllowOthersToRecord = permissionAllowed(header->allowRecordFlag);
    access.AllowOthersToDelete = permissionAllowed(header->allowDeleteFlag);

    std::optional<std::string> loaded[3];
    for (int record = kAdminPasswordRecord; record <= kWindowTitleRecord; ++record) {
        const std::optional<SettingsRecordBytes> bytes = store.readSettingsRecord(record);
        if (!bytes)
            return std::string(texts::kDataUnreadable);
        loaded[record - kAdminPasswordRecord] = decodeSettingsText(*bytes);
    }
    auto& [admin, accessPassword, title] = loaded;
    if (!admin || !accessPassword || !title || admin->empty() || accessPassword->empty())
        return std::string(texts::kDataDamaged);
    access.AdminPassword = std::move(*admin);
    access.AccessPassword = std::move(*accessPassword);
    access.WindowTitle = std::move(*title);
    return std::nullopt;
}

} // namespace qinghe
