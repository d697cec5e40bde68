/*
 * Reads the program's files after a run and checks what a finished start must leave.
 * readDataOnDisk decodes shuju.dat record by record into a set of live keys, takes the live count
 * from the header of set.dat, and compares each primary file with its mirror byte for byte. It
 * notes any record or header it cannot take. problemsAfterStart adds the checks for the count, the
 * mirrors and the day's backup folder, and returns each failure in words.
 */
#include "DataOnDisk.h"

#include "storage/DailyBackup.h"
#include "storage/RecordCodecs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace qinghe::crash {

namespace {

std::optional<std::vector<std::byte>> wholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // A missing or unopenable file gives nullopt, which differs from an empty file.
    if (!in)
        return std::nullopt;
    const std::vector<char> chars{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i)
        bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

bool sameFiles(const std::string& one, const std::string& other)
{
    const std::optional<std::vector<std::byte>> a = wholeFile(one);
    // Two missing files do not count as the same, because the first must exist. Comparing the
    // optionals returns false when only the other file is missing.
    return a && a == wholeFile(other);
}

} // namespace

std::string keyText(const RecordKey& key)
{
    return isoDateText(key.day) + " minute " + std::to_string(key.minute);
}

DataOnDisk readDataOnDisk(const DataFolders& folders)
{
    DataOnDisk data;
    // A missing ledger is read as empty, so it holds no records and raises no size problem.
    const std::vector<std::byte> ledger = wholeFile(folders.programFile(kLedgerFileName)).value_or(std::vector<std::byte>{});
    if (ledger.size() % kLedgerRecordSize != 0)
        data.problems.push_back("shuju.dat is " + std::to_string(ledger.size()) + " bytes, not whole records");
    // The loop stops before a partial record at the end; a file of 2.5 records is reported above
    // and read as 2.
    for (std::size_t at = 0; at + kLedgerRecordSize <= ledger.size(); at += kLedgerRecordSize) {
        const LedgerRecord record = decodeLedgerRecord(std::span(ledger).subspan(at).first<kLedgerRecordSize>());
        // Records dated with the deletion mark day are deleted and are skipped.
        if (record.date == static_cast<double>(kDeletionMarkDay))
            continue;
        if (!isSoundLiveRecord(record))
            data.problems.push_back("shuju.dat record " + std::to_string(at / kLedgerRecordSize + 1) + " is no record");
        // A record reported as unsound is still added to live, so it also shows up in the count
        // and ledger comparisons.
        data.live.insert({static_cast<DayNumber>(record.date), record.minute});
    }
    const std::vector<std::byte> settings = wholeFile(folders.programFile(kSettingsFileName)).value_or(std::vector<std::byte>{});
    // A settings file shorter than its header leaves storedCount at 0.
    if (settings.size() >= kSettingsHeaderSize)
        data.storedCount = decodeSettingsHeader(std::span(settings).first<kSettingsHeaderSize>()).liveCount;
    else
        data.problems.push_back("set.dat has no header");
    data.mirrorsLevel = sameFiles(folders.programFile(kLedgerFileName), folders.mirrorFile(kLedgerMirrorName))
        && sameFiles(folders.programFile(kSettingsFileName), folders.mirrorFile(kSettingsMirrorName));
    return data;
}

std::vector<std::string> problemsAfterStart(const DataFolders& folders, const DataOnDisk& data, DayNumber today)
{
    std::vector<std::string> problems = data.problems;
    if (data.storedCount != static_cast<std::int32_t>(data.live.size()))
        problems.push_back("set.dat counts " + std::to_string(data.storedCount) + " live records, shuju.dat holds "
                           + std::to_string(data.live.size()));
    if (!data.mirrorsLevel)
        problems.push_back("a mirror differs from its primary");
    const std::string backup = backupFolderOf(folders, today);
    for (const std::string_view name : {kLedgerFileName, kSettingsFileName, kCatalogueFileName, kViewStateFileName})
        if (!std::filesystem::is_regular_file(backup + "/" + std::string(name)))
            problems.push_back("the day's backup has no " + std::string(name));
    // Nothing has changed since the start, so the backup holds what the files hold now.
    if (!sameFiles(backup + "/shuju.dat", folders.programFile(kLedgerFileName)))
        problems.push_back("the day's backup of shuju.dat differs from shuju.dat");
    // The error_code form gives no entries instead of an exception when the backups folder is
    // missing or unreadable.
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(folders.mirrorFile("backups"), unreadable))
        if (entry.path().filename().string().ends_with(".partial"))
            problems.push_back("a backup cut short was left: " + entry.path().filename().string());
    return problems;
}

} // namespace qinghe::crash
