#include "storage/DailyBackup.h"

#include "storage/BarcodeFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace qinghe {

namespace {

constexpr std::string_view kBackupsFolderName = "backups";
// A day folder still being filled; it never counts as a backup.
constexpr std::string_view kUnfinishedSuffix = ".partial";
constexpr std::array kBackedUpFiles{kLedgerFileName, kSettingsFileName, kCatalogueFileName, kViewStateFileName, kBarcodeFileName};

std::string backupsFolder(const DataFolders& folders)
{
    return folders.mirrorFile(kBackupsFolderName);
}

// "yyyy-mm-dd": only folders named so are the program's own to remove.
bool isDayFolderName(std::string_view name)
{
    constexpr std::string_view kPattern = "0000-00-00";
    return name.size() == kPattern.size() && std::ranges::equal(name, kPattern, [](char c, char pattern) {
               return pattern == '-' ? c == '-' : c >= '0' && c <= '9';
           });
}

bool isUnfinishedDayFolderName(std::string_view name)
{
    return name.ends_with(kUnfinishedSuffix) && isDayFolderName(name.substr(0, name.size() - kUnfinishedSuffix.size()));
}

bool copyDataFiles(FileSystem& files, const DataFolders& folders, const std::string& into)
{
    for (const std::string_view name : kBackedUpFiles) {
        const std::string from = folders.programFile(name);
        // A view state that was never saved has nothing to keep.
        if (files.accessOf(from) == FileAccess::Missing)
            continue;
        if (!files.copyFile(from, into + "/" + std::string(name)))
            return false;
    }
    return true;
}

// Today's folder always stays. Folders dated after today (a clock that was once set ahead) are
// kept as well and do not count, so they never push out the real backups of the last days.
void removeOldBackups(FileSystem& files, const std::string& backups, const std::string& todayName)
{
    const std::optional<std::vector<std::string>> names = files.folderEntries(backups);
    if (!names)
        return;
    std::vector<std::string> earlierDays;
    for (const std::string& name : *names) {
        if (isUnfinishedDayFolderName(name))
            files.removeFolder(backups + "/" + name);
        else if (isDayFolderName(name) && name < todayName)
            earlierDays.push_back(name);
    }
    std::ranges::sort(earlierDays);
    const std::size_t keptEarlier = kKeptBackupDays - 1;
    for (std::size_t i = 0; i + keptEarlier < earlierDays.size(); ++i)
        files.removeFolder(backups + "/" + earlierDays[i]);
}

} // namespace

std::string backupFolderName(DayNumber day)
{
    return std::string(kBackupsFolderName) + "/" + isoDateText(day);
}

std::string backupFolderOf(const DataFolders& folders, DayNumber day)
{
    return folders.mirrorFile(backupFolderName(day));
}

std::string backupFolderOf(const DataFolders& folders, std::string_view dayFolderName)
{
    return backupsFolder(folders) + "/" + std::string(dayFolderName);
}

BackupOutcome makeDailyBackup(FileSystem& files, const DataFolders& folders, DayNumber today)
{
    const std::string finished = backupFolderOf(folders, today);
    if (files.folderEntries(finished))
        return BackupOutcome::MadeEarlier;
    const std::string unfinished = finished + std::string(kUnfinishedSuffix);
    // What a start cut short left of today's backup is made again from the beginning; whatever
    // holds the name, a link included, goes first, so the copies land in a folder of our own.
    files.removeFolder(unfinished);
    if (!files.makeFolder(unfinished) || !copyDataFiles(files, folders, unfinished) || !files.renameEntry(unfinished, finished)) {
        files.removeFolder(unfinished);
        return BackupOutcome::Failed;
    }
    removeOldBackups(files, backupsFolder(folders), isoDateText(today));
    return BackupOutcome::Made;
}

std::vector<std::string> dailyBackupDays(FileSystem& files, const DataFolders& folders)
{
    std::vector<std::string> days = files.folderEntries(backupsFolder(folders)).value_or(std::vector<std::string>());
    std::erase_if(days, [](const std::string& name) { return !isDayFolderName(name); });
    std::ranges::sort(days);
    return days;
}

} // namespace qinghe
