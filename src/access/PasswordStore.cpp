/*
 * Writes a new administrator password to its settings record through DataStore. The in-memory copy
 * changes only when the primary file was written, so memory is never ahead of the settings file. A
 * text that cannot be encoded returns PrimaryFailed, the same result as a failed write.
 */
#include "access/PasswordStore.h"

namespace qinghe {

WriteResult setpas(DataStore& store, AccessState& access, std::string_view password)
{
    const std::optional<SettingsRecordBytes> bytes = encodeSettingsText(password);
    if (!bytes)
        return WriteResult::PrimaryFailed;
    const WriteResult result = store.writeSettingsText(kAdminPasswordRecord, *bytes);
    if (result != WriteResult::PrimaryFailed)
        access.AdminPassword = password;
    return result;
}

} // namespace qinghe
