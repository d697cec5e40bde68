#pragma once

#include "platform/Platform.h"
#include "storage/DataFolders.h"
#include "storage/RecordCodecs.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

enum class WriteResult {
    Written,        // primary and mirror both hold the change
    PrimaryFailed,  // nothing was changed
    MirrorFailed,   // the primary holds the change, the mirror does not
};

// Writes the bytes; when that fails, a file that the write made longer goes back to its length,
// because a full disk can take the first bytes of an append and refuse the rest, and the next
// start would read them as part of a record.
bool writeOrPutBack(DataFile& file, std::uint64_t offset, std::span<const std::byte> bytes);

// The two data files that have a mirror.
enum class MirroredFile { Ledger, Settings };

// The data files that stay open for the whole run, and every write that keeps a primary and its
// mirror in step: the primary first, the mirror right after.
class DataStore {
public:
    DataStore(Platform& platform, DataFolders folders);

    const DataFolders& folders() const { return folders_; }

    // Start-up, in this order. Each returns the message to show before the run ends, if any.
    std::optional<std::string> claimSingleInstance();
    // Moves to the mirror folder that serves this program folder (see MirrorOwnership).
    void serveOwnMirrorFolder();
    std::optional<std::string> claimExistingMirrors();
    std::optional<std::string> restoreMissingPrimaries();
    std::optional<std::string> openPrimaries();
    // A view-state file that cannot be read (a folder, a pipe or a device in its place) would
    // hang the day's backup or fail it for a reason that is not the disk's.
    std::optional<std::string> checkViewStateFile();
    // The whole content of a primary, or of its mirror when it exists; nullopt when unreadable or
    // far larger than any the program writes.
    std::optional<std::vector<std::byte>> readPrimary(MirroredFile file);
    bool primaryTooLarge(MirroredFile file);
    std::optional<std::vector<std::byte>> readMirror(MirroredFile file);
    // Keeps the damaged primary beside it as `damagedCopyPath`, then replaces it by a copy of its
    // mirror and opens the copy. False when a step failed; the primary is then as it was or
    // already the whole copy, never half of one.
    bool restoreFromMirror(MirroredFile file, const std::string& damagedCopyPath);
    std::string primaryPath(MirroredFile file) const;
    std::string_view primaryName(MirroredFile file) const;
    std::string_view mirrorName(MirroredFile file) const;
    std::string mirrorPath(MirroredFile file) const;
    // Creates the mirrors that are missing from their primaries and opens them; a failure leaves
    // that mirror missing and the run goes on.
    void openMirrors();
    // Whether the mirror holds exactly `primary`, read piece by piece without a second copy of
    // the whole file in memory; nullopt when there is no mirror open or it cannot be read. Same
    // copies are noted, so that levelling at the end of start-up need not read them again.
    std::optional<bool> mirrorSameAs(MirroredFile file, std::span<const std::byte> primary);
    // Start-up found the primary and its mirror the same, so levelling need not read them again.
    void noteLevelAtStart(MirroredFile file);
    // A mirror that differs from its primary, as one a crash left a change behind or one the
    // operator chose not to keep, is replaced by a copy of the primary, which start-up has just
    // loaded soundly. The old mirror is kept in `keepFolder` first; a mirror that cannot be kept
    // there stays as it is.
    void levelMirrors(const std::string& keepFolder);

    std::optional<SettingsHeader> readSettingsHeader();
    std::optional<SettingsRecordBytes> readSettingsRecord(int record);
    DataFile& ledgerFile() { return *ledger_; }

    WriteResult writeLedgerRecord(std::int32_t slot, const LedgerRecord& record);
    WriteResult writeLiveCount(std::int32_t liveCount);
    WriteResult writeSettingsText(int record, const SettingsRecordBytes& bytes);
    // A permission the operator changed: the primary, then the mirror, so that a restore from the
    // mirror does not bring back the old permission.
    WriteResult writePermissionFlag(std::size_t offset, bool ticked);
    // Start-up writes a ticked flag it read back to the primary alone; the bytes stay as they were.
    bool rewritePermissionFlag(std::size_t offset, bool ticked);

private:
    std::unique_ptr<DataFile>& primaryHandle(MirroredFile file);
    std::unique_ptr<DataFile>& mirrorHandle(MirroredFile file);
    WriteResult writeBoth(DataFile& primary, DataFile* mirror, std::uint64_t offset, std::span<const std::byte> bytes);

    Platform& platform_;
    DataFolders folders_;
    std::unique_ptr<DataFile> instanceLock_;
    std::unique_ptr<DataFile> ledger_;
    std::unique_ptr<DataFile> ledgerMirror_;
    std::unique_ptr<DataFile> settings_;
    std::unique_ptr<DataFile> settingsMirror_;
    // Until start-up has made the missing mirrors, a change reaches them with the copy.
    bool mirrorsMade_ = false;
    // By MirroredFile: the copies were found the same at start-up.
    std::array<bool, 2> levelAtStart_{};
};

} // namespace qinghe
