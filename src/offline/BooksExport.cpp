/*
 * Exports the books to a SQLite database file offline. It refuses with status 2 a target whose
 * file name is one of the program's data files, or a target that is a folder. It refuses with
 * status 1 when a dry start over the data folders would be refused or would first ask the operator
 * something. Otherwise it builds the database from the session's catalogue, barcodes and ledger,
 * creates the target file, and passes on the notices of the dry start.
 */
#include "offline/BooksExport.h"

#include "offline/OfflineTexts.h"
#include "offline/DryRunStart.h"
#include "offline/SqliteBooks.h"
#include "storage/BarcodeFile.h"
#include "storage/InstalledFiles.h"

#include <algorithm>
#include <array>

namespace qinghe {

namespace {

std::string fileNameOf(const std::string& path)
{
    // When there is no '/', npos + 1 wraps to 0 and the whole path is returned.
    return path.substr(path.find_last_of('/') + 1);
}

// A mistyped name must never put a database where the program keeps its books.
bool isDataFileName(std::string_view name)
{
    // Only the file name is compared, so a target with one of these names is refused in any
    // folder.
    constexpr std::array kNames{kLedgerFileName,     kSettingsFileName,   kCatalogueFileName, kViewStateFileName,
                                kLedgerMirrorName,   kSettingsMirrorName, kInstanceLockName,  kBarcodeFileName,
                                kBarcodeMirrorName};
    return std::ranges::find(kNames, name) != kNames.end();
}

std::string shopOf(const Session& session, const std::optional<std::string>& shop)
{
    // A shop name given by the caller wins; otherwise the window title is used, and the installed
    // title when that is empty.
    if (shop)
        return *shop;
    // A title left empty shows no caption; the export still names the books.
    return session.access.WindowTitle.empty() ? std::string(kInstalledWindowTitle) : session.access.WindowTitle;
}

} // namespace

BooksExportOutcome exportBooks(FileSystem& disk, const DataFolders& folders, LocalDateTime now, const std::string& target,
                               const std::optional<std::string>& shop)
{
    if (isDataFileName(fileNameOf(target)))
        return {2, {}, texts::exportIntoDataFileMessage(fileNameOf(target))};
    // A target that can be listed as a folder is refused before any data is read.
    if (disk.folderEntries(target))
        return {2, {}, texts::exportIntoFolderMessage(target)};
    const DryRunStart run = dryRunStart(disk, folders, now);
    const auto& messages = run.platform->messages();
    if (run.refused())
        return {1, {}, texts::exportRefusedMessage(messages.empty() ? texts::kStartEndsUntold : messages.back().text)};
    if (run.asks())
        return {1, {}, std::string(texts::kExportAsksFirst)};
    BooksExportOutcome outcome;
    // The start-up notices are kept on success too, so the operator still sees them.
    for (const DryRunPlatform::NotedMessage& message : messages)
        outcome.notices.push_back(message.text);
    const Session& session = *run.session;
    const std::string shopName = shopOf(session, shop);
    const std::optional<std::vector<std::byte>> database = sqliteBooks(session.Products, session.barcodes, session.ledger, shopName);
    // A database that cannot be built and a file that cannot be created give the same message and
    // status 1.
    if (!database || !disk.createFile(target, *database)) {
        outcome.status = 1;
        outcome.message = texts::exportFailedMessage(target);
        return outcome;
    }
    // The count reported is the number of live records in Records.
    outcome.message = texts::exportedMessage(target, session.ledger.Records.size(), shopName);
    return outcome;
}

} // namespace qinghe
