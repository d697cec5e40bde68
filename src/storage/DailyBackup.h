#pragma once

#include "platform/Platform.h"
#include "storage/CalendarDate.h"
#include "storage/DataFolders.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qinghe {

// How many daily backup folders are kept; the oldest beyond them are removed.
inline constexpr std::size_t kKeptBackupDays = 30;

// The folder that holds the backup made on `day`, inside the mirror folder: "backups/yyyy-mm-dd".
std::string backupFolderName(DayNumber day);
std::string backupFolderOf(const DataFolders& folders, DayNumber day);
std::string backupFolderOf(const DataFolders& folders, std::string_view dayFolderName);

enum class BackupOutcome {
    Made,
    MadeEarlier,  // an earlier start of the same day made it
    Failed,       // nothing was changed
};

// The first orderly start of a day copies the four data files into that day's folder, so that a
// mistaken deletion, which reaches the mirror too, can still be undone from an earlier day. The
// folder is filled under a temporary name and renamed when complete, so a backup cut short never
// passes for one. After a new backup only the newest 30 day folders up to today are kept; folders
// dated after today are never removed.
BackupOutcome makeDailyBackup(FileSystem& files, const DataFolders& folders, DayNumber today);

// The finished daily backups, as their folder names "yyyy-mm-dd", oldest first.
std::vector<std::string> dailyBackupDays(FileSystem& files, const DataFolders& folders);

} // namespace qinghe
