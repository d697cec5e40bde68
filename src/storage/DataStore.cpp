#include "storage/DataStore.h"

#include "storage/StartupTexts.h"

namespace qinghe {

DataStore::DataStore(Platform& platform, DataFolders folders) : platform_(platform), folders_(std::move(folders)) {}

std::optional<std::string> DataStore::claimSingleInstance()
{
    instanceLock_ = platform_.openLocked(folders_.programFile(kInstanceLockName), OpenMode::CreateIfMissing);
    if (!instanceLock_)
        return std::string(texts::kAlreadyRunning);
    return std::nullopt;
}

std::optional<std::string> DataStore::claimExistingMirrors()
{
    // The mirrors stay locked from here to the end of the run, so a copy elsewhere that shares
    // the mirror folder cannot write into them meanwhile.
    for (auto [name, handle] : {std::pair{kSettingsMirrorName, &settingsMirror_}, std::pair{kLedgerMirrorName, &ledgerMirror_}}) {
        const std::string path = folders_.mirrorFile(name);
        if (!platform_.fileExists(path))
            continue;
        *handle = platform_.openLocked(path, OpenMode::ExistingOnly);
        if (!*handle)
            return std::string(texts::kNoRunPermission);
    }
    return std::nullopt;
}

std::optional<std::string> DataStore::restoreMissingPrimaries()
{
    for (auto [primary, mirror] : {std::pair{kLedgerFileName, kLedgerMirrorName}, std::pair{kSettingsFileName, kSettingsMirrorName}}) {
        const std::string primaryPath = folders_.programFile(primary);
        if (platform_.fileExists(primaryPath))
            continue;
        const std::string mirrorPath = folders_.mirrorFile(mirror);
        if (!platform_.fileExists(mirrorPath) || !platform_.copyFile(mirrorPath, primaryPath))
            return std::string(texts::kDataDamaged);
    }
    return std::nullopt;
}

std::optional<std::string> DataStore::openPrimaries()
{
    settings_ = platform_.openFile(folders_.programFile(kSettingsFileName), OpenMode::ExistingOnly);
    ledger_ = platform_.openFile(folders_.programFile(kLedgerFileName), OpenMode::ExistingOnly);
    if (!settings_ || !ledger_)
        return std::string(texts::kDataUnreadable);
    return std::nullopt;
}

void DataStore::openMirrors()
{
    mirrorsMade_ = true;
    if (!platform_.makeFolder(folders_.mirror))
        return;
    for (auto [primary, mirror, handle] : {std::tuple{kLedgerFileName, kLedgerMirrorName, &ledgerMirror_},
                                           std::tuple{kSettingsFileName, kSettingsMirrorName, &settingsMirror_}}) {
        if (*handle)
            continue;
        const std::string mirrorPath = folders_.mirrorFile(mirror);
        if (!platform_.fileExists(mirrorPath) && !platform_.copyFile(folders_.programFile(primary), mirrorPath))
            continue;
        *handle = platform_.openLocked(mirrorPath, OpenMode::ExistingOnly);
    }
}

std::optional<SettingsHeader> DataStore::readSettingsHeader()
{
    std::array<std::byte, kSettingsHeaderSize> bytes{};
    if (!settings_->readAt(0, bytes))
        return std::nullopt;
    return decodeSettingsHeader(bytes);
}

std::optional<SettingsRecordBytes> DataStore::readSettingsRecord(int record)
{
    SettingsRecordBytes bytes{};
    if (!settings_->readAt(settingsRecordOffset(record), bytes))
        return std::nullopt;
    return bytes;
}

WriteResult DataStore::writeBoth(DataFile& primary, DataFile* mirror, std::uint64_t offset, std::span<const std::byte> bytes)
{
    if (!primary.writeAt(offset, bytes))
        return WriteResult::PrimaryFailed;
    if (mirror == nullptr)
        return mirrorsMade_ ? WriteResult::MirrorFailed : WriteResult::Written;
    if (!mirror->writeAt(offset, bytes))
        return WriteResult::MirrorFailed;
    return WriteResult::Written;
}

WriteResult DataStore::writeLedgerRecord(std::int32_t slot, const LedgerRecord& record)
{
    const LedgerRecordBytes bytes = encodeLedgerRecord(record);
    const std::uint64_t offset = static_cast<std::uint64_t>(slot - 1) * kLedgerRecordSize;
    return writeBoth(*ledger_, ledgerMirror_.get(), offset, bytes);
}

WriteResult DataStore::writeLiveCount(std::int32_t liveCount)
{
    return writeBoth(*settings_, settingsMirror_.get(), kLiveCountOffset, encodeLiveCount(liveCount));
}

WriteResult DataStore::writeSettingsText(int record, const SettingsRecordBytes& bytes)
{
    return writeBoth(*settings_, settingsMirror_.get(), settingsRecordOffset(record), bytes);
}

bool DataStore::writePermissionFlag(std::size_t offset, bool ticked)
{
    return settings_->writeAt(offset, encodePermissionFlag(ticked ? 1 : 0));
}

} // namespace qinghe
