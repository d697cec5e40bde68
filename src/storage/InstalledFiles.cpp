/*
 * Builds the byte images of a fresh installation's settings and view-state files and writes them,
 * with an empty ledger, into a folder. place copies an encoded field into a zero-filled image at
 * its offset, and installDataFiles creates each file only when it is absent.
 */
#include "storage/InstalledFiles.h"

#include "storage/CalendarDate.h"
#include "storage/DataFolders.h"
#include "storage/RecordCodecs.h"

#include <cstring>

namespace qinghe {

namespace {

// The caller keeps offset plus the field's size within the file; nothing here checks it.
void place(std::vector<std::byte>& file, std::size_t offset, std::span<const std::byte> bytes)
{
    std::memcpy(file.data() + offset, bytes.data(), bytes.size());
}

bool writeIfMissing(FileSystem& files, const std::string& path, const std::vector<std::byte>& content)
{
    return files.fileExists(path) || files.createFile(path, content);
}

} // namespace

std::vector<std::byte> installedSettingsFile()
{
    // Four 24-byte records make 96 bytes: the header fills the first, the passwords sit at 24 and
    // 48, and the title at 72. The flag words stay zero, so both permissions start off.
    std::vector<std::byte> file(kSettingsRecordSize * kWindowTitleRecord);
    place(file, kLiveCountOffset, encodeLiveCount(0));
    // The dereferences rely on each installed text encoding within the 22 GBK bytes a settings
    // record holds.
    place(file, settingsRecordOffset(kAdminPasswordRecord), *encodeSettingsText(kPasswordNotSet));
    place(file, settingsRecordOffset(kAccessPasswordRecord), *encodeSettingsText(kPasswordNotSet));
    place(file, settingsRecordOffset(kWindowTitleRecord), *encodeSettingsText(kInstalledWindowTitle));
    return file;
}

std::vector<std::byte> installedViewStateFile()
{
    std::vector<std::byte> file(kViewStateFileSize);
    const ViewStateRow emptyRow = emptyViewRow();
    // Thirty rows of 48 bytes fill bytes 0-1439, and the tail follows at 1440.
    for (int row = 0; row < kViewRows; ++row)
        place(file, static_cast<std::size_t>(row) * kViewRowSize, *encodeViewStateRow(emptyRow));
    ViewStateTail tail;
    tail.reportKind = kInstalledReportKind;
    place(file, kViewTailOffset, encodeViewStateTail(tail));
    return file;
}

bool installDataFiles(FileSystem& files, const std::string& folder)
{
    const DataFolders folders{folder, {}};
    return writeIfMissing(files, folders.programFile(kLedgerFileName), {})
        && writeIfMissing(files, folders.programFile(kSettingsFileName), installedSettingsFile())
        && writeIfMissing(files, folders.programFile(kViewStateFileName), installedViewStateFile());
}

} // namespace qinghe
