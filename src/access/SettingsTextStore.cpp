/*
 * Three wrappers over one helper. It encodes a text for a settings record, writes it to the given
 * record through DataStore, and updates the matching AccessState field.
 */
#include "access/SettingsTextStore.h"

namespace qinghe {

namespace {

WriteResult storeText(DataStore& store, int record, std::string_view text, std::string& kept)
{
    const std::optional<SettingsRecordBytes> bytes = encodeSettingsText(text);
    if (!bytes)
        return WriteResult::PrimaryFailed;
    const WriteResult result = store.writeSettingsText(record, *bytes);
    // Only PrimaryFailed leaves memory unchanged; any other result still updates it, so memory
    // follows the settings file even when the mirror write fell short. An encoding refusal also
    // returns PrimaryFailed.
    if (result != WriteResult::PrimaryFailed)
        kept = text;
    return result;
}

} // namespace

WriteResult storeAdministratorPassword(DataStore& store, AccessState& access, std::string_view password)
{
    return storeText(store, kAdminPasswordRecord, password, access.AdminPassword);
}

WriteResult storeAccessPassword(DataStore& store, AccessState& access, std::string_view password)
{
    return storeText(store, kAccessPasswordRecord, password, access.AccessPassword);
}

WriteResult storeWindowTitle(DataStore& store, AccessState& access, std::string_view title)
{
    return storeText(store, kWindowTitleRecord, title, access.WindowTitle);
}

} // namespace qinghe
