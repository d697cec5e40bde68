/*
 * Carries out DataStore's start-up steps, then the writes that keep each primary and its mirror in
 * step. The start-up steps run in their declared order: lock the instance file, move to the mirror
 * folder that serves this program folder, lock the mirrors that exist, restore any missing primary
 * from its mirror, then open the primaries. Later, openMirrors creates the mirrors that are still
 * missing, and mirrorSameAs or levelMirrors make each mirror equal to its primary. The unique_ptr
 * handles are the shared state; primaryHandle and mirrorHandle select the ledger or settings pair
 * by MirroredFile. Every ordinary write passes through writeBoth: the primary first, then the
 * mirror.
 */
#include "storage/DataStore.h"

#include "storage/ByteCompare.h"
#include "storage/MirrorOwnership.h"
#include "storage/StartupTexts.h"
#include "storage/UnusedPath.h"

#include <algorithm>

namespace qinghe {

DataStore::DataStore(Platform& platform, DataFolders folders) : platform_(platform), folders_(std::move(folders)) {}

std::optional<std::string> DataStore::claimSingleInstance()
{
    const std::string path = folders_.programFile(kInstanceLockName);
    // A null handle is a failure of any kind; accessOf then tells a lock held by another run from
    // a lock file that cannot be used.
    instanceLock_ = platform_.openLocked(path, OpenMode::CreateIfMissing);
    if (instanceLock_)
        return std::nullopt;
    // Only a lock file that could be used but is held means that the program runs already.
    const FileAccess access = platform_.accessOf(path);
    if (access == FileAccess::ReadWrite)
        return std::string(texts::kAlreadyRunning);
    // Any other access state is reported with the lock file's name, so the operator sees a file
    // problem rather than a claim that the program is already running.
    return texts::lockFileMessage(kInstanceLockName, access);
}

void DataStore::serveOwnMirrorFolder()
{
    // Every later mirror path is built from folders_.mirror, so this must run before
    // claimExistingMirrors and openMirrors.
    folders_.mirror = mirrorFolderServing(platform_, folders_.program, folders_.mirror);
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
            return texts::mirrorUnavailableMessage(name, platform_.accessOf(path));
    }
    return std::nullopt;
}

std::optional<std::string> DataStore::restoreMissingPrimaries()
{
    for (const MirroredFile file : {MirroredFile::Ledger, MirroredFile::Settings}) {
        // A primary that is there but cannot be opened is reported as such when it is opened.
        if (platform_.accessOf(primaryPath(file)) != FileAccess::Missing)
            continue;
        // Only a wholly missing primary is restored. Without its mirror the copy is not tried, and
        // either failure refuses the start rather than going on with no file.
        if (!platform_.fileExists(mirrorPath(file)) || !platform_.copyFile(mirrorPath(file), primaryPath(file)))
            return std::string(texts::kDataDamaged);
    }
    return std::nullopt;
}

std::optional<std::string> DataStore::openPrimaries()
{
    for (const MirroredFile file : {MirroredFile::Settings, MirroredFile::Ledger}) {
        const std::string path = primaryPath(file);
        // The assignment goes through the reference returned by primaryHandle, so it sets ledger_
        // or settings_ directly. Primaries are opened without a lock, unlike the mirrors.
        primaryHandle(file) = platform_.openFile(path, OpenMode::ExistingOnly);
        if (!primaryHandle(file))
            return texts::cannotOpenMessage(primaryName(file), platform_.accessOf(path));
    }
    return std::nullopt;
}

std::optional<std::string> DataStore::checkViewStateFile()
{
    // Only Unreadable refuses the start; a missing or ordinary view-state file passes, and nothing
    // is opened here.
    if (platform_.accessOf(folders_.programFile(kViewStateFileName)) != FileAccess::Unreadable)
        return std::nullopt;
    return texts::cannotOpenMessage(kViewStateFileName, FileAccess::Unreadable);
}

std::string_view DataStore::primaryName(MirroredFile file) const
{
    return file == MirroredFile::Ledger ? kLedgerFileName : kSettingsFileName;
}

std::string DataStore::primaryPath(MirroredFile file) const
{
    return folders_.programFile(primaryName(file));
}

std::string_view DataStore::mirrorName(MirroredFile file) const
{
    return file == MirroredFile::Ledger ? kLedgerMirrorName : kSettingsMirrorName;
}

std::string DataStore::mirrorPath(MirroredFile file) const
{
    return folders_.mirrorFile(mirrorName(file));
}

std::unique_ptr<DataFile>& DataStore::primaryHandle(MirroredFile file)
{
    return file == MirroredFile::Ledger ? ledger_ : settings_;
}

std::unique_ptr<DataFile>& DataStore::mirrorHandle(MirroredFile file)
{
    return file == MirroredFile::Ledger ? ledgerMirror_ : settingsMirror_;
}

namespace {

// Far more than the program ever writes: a ledger of as many records as the free list can number,
// and a settings file of its four records. A larger file is not one of the program's, and
// reading it whole could exhaust memory.
std::uint64_t largestReadableSize(MirroredFile file)
{
    // The cast comes before the multiplication, so the product is computed in 64 bits.
    constexpr std::uint64_t kLargestLedger = static_cast<std::uint64_t>(kRecordCapacity + 1) * kLedgerRecordSize;
    constexpr std::uint64_t kLargestSettings = 64 * 1024;
    return file == MirroredFile::Ledger ? kLargestLedger : kLargestSettings;
}

std::optional<std::vector<std::byte>> wholeContent(DataFile* file, std::uint64_t largest)
{
    // A file that was never opened and an oversized file both give nullopt; primaryTooLarge is
    // what tells the size case apart.
    if (file == nullptr || file->size() > largest)
        return std::nullopt;
    // The size was checked against the bound first, so the buffer never exceeds
    // largestReadableSize bytes.
    std::vector<std::byte> bytes(static_cast<std::size_t>(file->size()));
    if (!file->readAt(0, bytes))
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<std::vector<std::byte>> DataStore::readPrimary(MirroredFile file)
{
    return wholeContent(primaryHandle(file).get(), largestReadableSize(file));
}

bool DataStore::primaryTooLarge(MirroredFile file)
{
    // False when the primary is not open, so a missing handle is never reported as too large.
    return primaryHandle(file) && primaryHandle(file)->size() > largestReadableSize(file);
}

std::optional<std::vector<std::byte>> DataStore::readMirror(MirroredFile file)
{
    return wholeContent(mirrorHandle(file).get(), largestReadableSize(file));
}

bool DataStore::restoreFromMirror(MirroredFile file, const std::string& damagedCopyPath)
{
    const std::string path = primaryPath(file);
    // The damaged primary is copied aside before the mirror overwrites it; when that first copy
    // fails, the primary is left untouched.
    if (!platform_.copyFile(path, damagedCopyPath) || !platform_.copyFile(mirrorPath(file), path))
        return false;
    // The old handle refers to the replaced file, so it is reopened to read the restored bytes.
    primaryHandle(file) = platform_.openFile(path, OpenMode::ExistingOnly);
    return primaryHandle(file) != nullptr;
}

void DataStore::openMirrors()
{
    // This is set before any step can fail. From now on writeBoth reports a missing mirror as
    // MirrorFailed, even when the folder could not be made.
    mirrorsMade_ = true;
    // The books and the passwords are the owner's alone, in folders made before that rule too.
    platform_.keepToOwner(folders_.program);
    // Without the mirror folder no mirror is created, and both mirror handles stay as they were.
    if (!platform_.makeFolder(folders_.mirror))
        return;
    platform_.keepToOwner(folders_.mirror);
    markMirrorFolder(platform_, folders_);
    for (auto [primary, mirror, handle] : {std::tuple{kLedgerFileName, kLedgerMirrorName, &ledgerMirror_},
                                           std::tuple{kSettingsFileName, kSettingsMirrorName, &settingsMirror_}}) {
        // A mirror already locked by claimExistingMirrors is kept as it is.
        if (*handle)
            continue;
        const std::string mirrorPath = folders_.mirrorFile(mirror);
        // An existing mirror file is opened as it is, not overwritten. A missing one is first
        // copied from its primary, and a failed copy leaves the handle null.
        if (!platform_.fileExists(mirrorPath) && !platform_.copyFile(folders_.programFile(primary), mirrorPath))
            continue;
        *handle = platform_.openLocked(mirrorPath, OpenMode::ExistingOnly);
    }
}

std::optional<bool> DataStore::mirrorSameAs(MirroredFile file, std::span<const std::byte> primary)
{
    DataFile* mirror = mirrorHandle(file).get();
    if (mirror == nullptr)
        return std::nullopt;
    // A size mismatch decides the answer without reading any bytes.
    if (mirror->size() != primary.size())
        return false;
    constexpr std::size_t kPiece = 256 * 1024;
    // The buffer holds at most 256 KiB, or the whole file if that is smaller. A 600 KiB file is
    // read in pieces of 256, 256 and 88 KiB. For an empty primary the loop never runs, so two
    // empty files compare the same.
    std::vector<std::byte> piece(std::min(kPiece, primary.size()));
    for (std::size_t at = 0; at < primary.size(); at += piece.size()) {
        const std::span<std::byte> read = std::span(piece).first(std::min(piece.size(), primary.size() - at));
        if (!mirror->readAt(at, read))
            return std::nullopt;
        // The pieces match only when firstDifference returns the full piece length.
        if (firstDifference(read, primary.subspan(at, read.size())) != read.size())
            return false;
    }
    // Only a full match is noted. A mismatch or a read failure leaves levelAtStart_ false, so
    // levelMirrors checks that file again.
    noteLevelAtStart(file);
    return true;
}

void DataStore::noteLevelAtStart(MirroredFile file)
{
    // The index is the enum value, Ledger 0 and Settings 1, which fits the two-element array.
    levelAtStart_[static_cast<std::size_t>(file)] = true;
}

void DataStore::levelMirrors(const std::string& keepFolder)
{
    for (const MirroredFile file : {MirroredFile::Ledger, MirroredFile::Settings}) {
        // Start-up writes both copies alike, so copies found the same then are the same now.
        if (levelAtStart_[static_cast<std::size_t>(file)])
            continue;
        const std::optional<std::vector<std::byte>> mirrored = readMirror(file);
        const std::optional<std::vector<std::byte>> primary = readPrimary(file);
        // Skipped when either copy cannot be read, which includes having no mirror open, or when
        // both hold the same bytes.
        if (!mirrored || !primary
            || (mirrored->size() == primary->size() && firstDifference(*mirrored, *primary) == primary->size()))
            continue;
        const std::string path = mirrorPath(file);
        const std::string kept = unusedPath(platform_, keepFolder + "/" + std::string(mirrorName(file)));
        // The old mirror must be kept before it is overwritten. If keeping it fails, the mirror is
        // left as it is and its handle is unchanged.
        if (!platform_.copyFile(path, kept) || !platform_.copyFile(primaryPath(file), path))
            continue;
        // The handle held so far belongs to the replaced file; the run's writes go to the new one.
        mirrorHandle(file) = platform_.openLocked(path, OpenMode::ExistingOnly);
    }
}

std::optional<SettingsHeader> DataStore::readSettingsHeader()
{
    // settings_ is dereferenced without a check, so openPrimaries must have succeeded first.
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

bool writeOrPutBack(DataFile& file, std::uint64_t offset, std::span<const std::byte> bytes)
{
    // The length is taken before the write. A failed write of 40 bytes at offset 80 into a
    // 100-byte file is cut back to 100. A failed write lying wholly inside the old length is not
    // truncated.
    const std::uint64_t length = file.size();
    if (file.writeAt(offset, bytes))
        return true;
    if (offset + bytes.size() > length)
        file.truncate(length);
    return false;
}

WriteResult DataStore::writeBoth(DataFile& primary, DataFile* mirror, std::uint64_t offset, std::span<const std::byte> bytes)
{
    if (!writeOrPutBack(primary, offset, bytes))
        return WriteResult::PrimaryFailed;
    // Before openMirrors, a missing mirror is expected and the write counts as Written; afterwards
    // it counts as MirrorFailed.
    if (mirror == nullptr)
        return mirrorsMade_ ? WriteResult::MirrorFailed : WriteResult::Written;
    if (!writeOrPutBack(*mirror, offset, bytes))
        return WriteResult::MirrorFailed;
    return WriteResult::Written;
}

WriteResult DataStore::writeLedgerRecord(std::int32_t slot, const LedgerRecord& record)
{
    const LedgerRecordBytes bytes = encodeLedgerRecord(record);
    // Slots are numbered from 1: slot 1 sits at offset 0, and slot 3 at twice kLedgerRecordSize.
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

WriteResult DataStore::writePermissionFlag(std::size_t offset, bool ticked)
{
    return writeBoth(*settings_, settingsMirror_.get(), offset, encodePermissionFlag(ticked ? 1 : 0));
}

bool DataStore::rewritePermissionFlag(std::size_t offset, bool ticked)
{
    // Only the primary is written. There is no mirror write and no put-back on failure.
    return settings_->writeAt(offset, encodePermissionFlag(ticked ? 1 : 0));
}

} // namespace qinghe
