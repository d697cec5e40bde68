/*
 * Runs the check and export commands without opening any window. Each command first settles its
 * folders through chosenFolders: a folder named on the command line wins over the program's own.
 * It refuses with status 2 when the program folder cannot be listed. Check prints both folders and
 * every line of checkFolders, then returns that check's exit status. Export sends the notices of
 * exportBooks to errors, and its message to out or errors depending on its status.
 */
#include "app/OfflineCommands.h"

#include "offline/BooksExport.h"
#include "offline/FolderCheck.h"

#include <optional>

namespace qinghe {

namespace {

// The status for unusable folders is the same 2 that main returns for bad arguments.
constexpr int kBadArguments = 2;

// The folders to look at; nullopt, told, when the program folder named is not there.
std::optional<DataFolders> chosenFolders(const CommandLine& line, const DataFolders& ownFolders, FileSystem& disk,
                                         std::ostream& errors)
{
    DataFolders folders{line.programFolder.value_or(ownFolders.program), line.mirrorFolder.value_or(ownFolders.mirror)};
    // Listing the program folder doubles as the existence test; only the program folder is tested
    // here, the mirror folder is not.
    if (!disk.folderEntries(folders.program)) {
        errors << "程序文件夹 " << folders.program << " 不存在或无法读取。\n";
        return std::nullopt;
    }
    return folders;
}

} // namespace

int runCheckCommand(const CommandLine& line, const DataFolders& ownFolders, FileSystem& disk, LocalDateTime now,
                    std::ostream& out, std::ostream& errors)
{
    const std::optional<DataFolders> folders = chosenFolders(line, ownFolders, disk, errors);
    if (!folders)
        return kBadArguments;
    out << "程序文件夹 " << folders->program << "\n镜像文件夹 " << folders->mirror << "\n";
    const FolderCheck check = checkFolders(disk, *folders, now);
    for (const CheckLine& found : check.lines)
        out << printedLine(found) << '\n';
    return check.exitStatus();
}

int runExportCommand(const CommandLine& line, const DataFolders& ownFolders, FileSystem& disk, LocalDateTime now,
                     std::ostream& out, std::ostream& errors)
{
    const std::optional<DataFolders> folders = chosenFolders(line, ownFolders, disk, errors);
    if (!folders)
        return kBadArguments;
    const BooksExportOutcome outcome = exportBooks(disk, *folders, now, line.sqliteFile, line.shop);
    // Notices go to errors whatever the status; the final message goes to out only when the status
    // is 0, and that status becomes the exit status.
    for (const std::string& notice : outcome.notices)
        errors << "注意：" << notice << '\n';
    (outcome.status == 0 ? out : errors) << outcome.message << '\n';
    return outcome.status;
}

} // namespace qinghe
