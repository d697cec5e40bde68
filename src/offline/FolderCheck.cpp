/*
 * Builds the check report by running the start-up dry on the data folders and turning what it did
 * into lines, each with a level. checkFolders runs dryRunStart once and then adds four groups of
 * lines. The start's messages come first, then the sound-file lines, but only when the start went
 * on. Next are the mirror comparisons, taken from the dry run's first disk reads. Last comes the
 * newest daily backup, which gets a second dry start of its own. The real FileSystem is asked
 * directly for access states that the dry run keeps only in memory, such as a file it restored
 * from a mirror.
 */
#include "offline/FolderCheck.h"

#include "access/SettingsLoad.h"
#include "offline/DryRunStart.h"
#include "offline/OfflineTexts.h"
#include "storage/DailyBackup.h"
#include "storage/StartupTexts.h"

#include <algorithm>
#include <array>

namespace qinghe {

namespace {

// The two files that have mirrors; every per-file loop below walks them in this order.
constexpr std::array kMirroredFiles{MirroredFile::Ledger, MirroredFile::Settings};

// A substring test: a message naming the file anywhere in its text suppresses that file's own
// line.
bool mentions(const std::vector<DryRunPlatform::NotedMessage>& messages, std::string_view fileName)
{
    return std::ranges::any_of(messages, [&](const auto& message) { return message.text.find(fileName) != std::string::npos; });
}

// The settings bytes a start would read: the file, or the mirror it would restore a lost one from.
std::optional<std::vector<std::byte>> settingsBytes(DryRunPlatform& platform, const DataStore& store)
{
    // The mirror is read only when the file itself is absent from the disk snapshot.
    std::optional<std::vector<std::byte>> bytes = platform.diskContent(store.primaryPath(MirroredFile::Settings));
    return bytes ? bytes : platform.diskContent(store.mirrorPath(MirroredFile::Settings));
}

// Two refusals of the start-up name no file; the check says which one it found.
std::string withDetail(const std::string& message, FileSystem& disk, DryRunPlatform& platform, const DataStore& store)
{
    std::vector<std::string> details;
    if (message == texts::kNoRunPermission) {
        for (const MirroredFile file : kMirroredFiles)
            if (const FileAccess access = disk.accessOf(store.mirrorPath(file));
                access == FileAccess::ReadOnly || access == FileAccess::Unreadable)
                details.push_back(texts::unusableMirrorDetail(store.mirrorName(file)));
    } else if (message == texts::kDataDamaged) {
        for (const MirroredFile file : kMirroredFiles)
            if (disk.accessOf(store.primaryPath(file)) == FileAccess::Missing && !disk.fileExists(store.mirrorPath(file)))
                details.push_back(texts::bothMissingDetail(store.primaryName(file), store.mirrorName(file)));
        // Scratch outputs: loadSettings is called only for the problem it reports.
        AccessState access;
        std::int32_t count = 0;
        // The settings are parsed only when no file-and-mirror-both-missing detail was found.
        if (const std::optional<std::vector<std::byte>> bytes = settingsBytes(platform, store); details.empty() && bytes)
            if (const std::optional<FileProblem> problem = loadSettings(*bytes, access, count))
                details.push_back(problem->found);
    }
    std::string text = message;
    for (const std::string& detail : details)
        text += "（" + detail + "）";
    return text;
}

void addStartLines(FolderCheck& check, FileSystem& disk, DryRunStart& run)
{
    DryRunPlatform& platform = *run.platform;
    const DataStore& store = run.session->store;
    // A missing file with a present mirror is read from the real disk, because the dry run's
    // restore exists only in memory.
    for (const MirroredFile file : kMirroredFiles)
        if (disk.accessOf(store.primaryPath(file)) == FileAccess::Missing && disk.fileExists(store.mirrorPath(file)))
            check.lines.push_back({CheckLevel::Attention, texts::restoredFromMirrorLine(store.primaryName(file), store.mirrorName(file))});
    const auto& messages = platform.messages();
    for (std::size_t i = 0; i < messages.size(); ++i) {
        // Only the last message of a refused run is a Refusal line; every earlier message stays at
        // Attention.
        const bool refusal = run.refused() && i + 1 == messages.size();
        // Questions get the ask prefix and no details.
        const std::string text = messages[i].question ? std::string(texts::kStartWouldAsk) + messages[i].text
                                                      : withDetail(messages[i].text, disk, platform, store);
        check.lines.push_back({refusal ? CheckLevel::Refusal : CheckLevel::Attention, text});
    }
    // Even a silent refusal produces a Refusal line, so the exit status still reaches 2.
    if (run.refused() && messages.empty())
        check.lines.push_back({CheckLevel::Refusal, std::string(texts::kStartEndsUntold)});
}

// The files a started run found sound, each unless a message of the start named it already.
void addSoundFileLines(FolderCheck& check, DryRunStart& run)
{
    DryRunPlatform& platform = *run.platform;
    const Session& session = *run.session;
    const DataFolders& folders = session.store.folders();
    const auto& messages = platform.messages();
    if (!mentions(messages, kSettingsFileName)) {
        const std::optional<std::vector<std::byte>> bytes = settingsBytes(platform, session.store);
        // Compares the count in the settings header with the ledger after start-up. When there are
        // no bytes, or fewer than a header's worth, the ledger's own count is used, so the two
        // match. For example, a stored 12 against a live 11 gives an Attention line instead of the
        // sound one.
        const std::int32_t stored = bytes && bytes->size() >= kSettingsHeaderSize
            ? decodeSettingsHeader(std::span(*bytes).first<kSettingsHeaderSize>()).liveCount
            : session.ledger.LiveCount();
        if (stored != session.ledger.LiveCount())
            check.lines.push_back({CheckLevel::Attention, texts::countCorrectedLine(kSettingsFileName, kLedgerFileName, stored,
                                                                                   session.ledger.LiveCount())});
        else
            check.lines.push_back({CheckLevel::Sound, texts::settingsSoundLine(kSettingsFileName, session.access.AdminPassword != kPasswordNotSet,
                                                                              session.access.WindowTitle)});
    }
    if (!mentions(messages, kLedgerFileName))
        check.lines.push_back({CheckLevel::Sound, texts::ledgerSoundLine(kLedgerFileName, session.ledger.LiveCount(),
                                                                        session.ledger.FreeSlots.size())});
    if (!mentions(messages, kCatalogueFileName)) {
        // A catalogue absent from the disk snapshot still gives a Sound line, one saying it is
        // missing.
        if (!platform.diskContent(folders.programFile(kCatalogueFileName)))
            check.lines.push_back({CheckLevel::Sound, texts::catalogueMissingLine(kCatalogueFileName)});
        else
            check.lines.push_back({CheckLevel::Sound, texts::catalogueSoundLine(kCatalogueFileName,
                static_cast<int>(std::ranges::count_if(session.Products, [](const Product& p) { return !p.name.empty(); })))});
    }
    // Always added, at Sound level whether or not the file is present.
    check.lines.push_back({CheckLevel::Sound, texts::viewStateLine(kViewStateFileName,
                                                                  platform.diskContent(folders.programFile(kViewStateFileName)).has_value())});
}

// When the sizes differ, both sizes are reported. Otherwise the zero-based offset of the first
// differing byte is reported; callers pass only contents that differ, so that offset lies within
// the file.
std::string howTheyDiffer(const std::vector<std::byte>& file, const std::vector<std::byte>& mirror)
{
    if (file.size() != mirror.size())
        return texts::sizesDifferDetail(file.size(), mirror.size());
    const auto [at, _] = std::ranges::mismatch(file, mirror);
    return texts::bytesDifferDetail(static_cast<std::uint64_t>(at - file.begin()));
}

void addMirrorLines(FolderCheck& check, FileSystem& disk, DryRunStart& run)
{
    DryRunPlatform& platform = *run.platform;
    const DataStore& store = run.session->store;
    for (const MirroredFile file : kMirroredFiles) {
        const std::optional<std::vector<std::byte>> primary = platform.diskContent(store.primaryPath(file));
        // With no file there is nothing to compare; addStartLines already covers that case.
        if (!primary)
            continue;
        const std::string_view mirrorName = store.mirrorName(file);
        const std::string_view fileName = store.primaryName(file);
        const std::optional<std::vector<std::byte>> mirror = platform.diskContent(store.mirrorPath(file));
        if (!mirror) {
            // A mirror that cannot be read yet is not Missing on the disk gives no line here. The
            // new-mirror clause is included only when the start went on.
            if (disk.accessOf(store.mirrorPath(file)) == FileAccess::Missing)
                check.lines.push_back({CheckLevel::Attention, texts::mirrorMissingLine(mirrorName, fileName, !run.refused())});
        } else if (*mirror == *primary) {
            check.lines.push_back({CheckLevel::Sound, texts::mirrorEqualLine(mirrorName, fileName)});
        } else {
            check.lines.push_back({CheckLevel::Attention, texts::mirrorDiffersLine(mirrorName, fileName, howTheyDiffer(*primary, *mirror))});
        }
    }
}

// The newest backup is the one a restore would take: it is checked as a start-up would read it.
void addBackupLines(FolderCheck& check, FileSystem& disk, const DataFolders& folders, LocalDateTime now)
{
    const std::vector<std::string> days = dailyBackupDays(disk, folders);
    if (days.empty()) {
        check.lines.push_back({CheckLevel::Attention, std::string(texts::kNoBackupYet)});
        return;
    }
    // The last entry of days is taken as the newest.
    const std::string& newest = days.back();
    check.lines.push_back({CheckLevel::Sound, texts::backupsLine(days.size(), newest)});
    const std::string backupFolder = backupFolderOf(folders, newest);
    // A backup has no mirrors of its own: the start reads its files alone.
    DryRunStart run = dryRunStart(disk, {backupFolder, backupFolder + "/no-mirror"}, now);
    const auto& messages = run.platform->messages();
    // Any message at all, not only a refusal, makes the backup an Attention line, quoting the last
    // message.
    if (messages.empty())
        check.lines.push_back({CheckLevel::Sound, texts::newestBackupSoundLine(newest, run.session->ledger.LiveCount())});
    else
        check.lines.push_back({CheckLevel::Attention, texts::newestBackupUnusableLine(newest, messages.back().text)});
}

} // namespace

// The levels are declared as Sound, Attention, Refusal, so the cast gives 0, 1 or 2. For example,
// lines at Sound and Attention give 1, and no lines give 0.
int FolderCheck::exitStatus() const
{
    CheckLevel worst = CheckLevel::Sound;
    for (const CheckLine& line : lines)
        worst = std::max(worst, line.level);
    return static_cast<int>(worst);
}

FolderCheck checkFolders(FileSystem& disk, const DataFolders& folders, LocalDateTime now)
{
    FolderCheck check;
    DryRunStart run = dryRunStart(disk, folders, now);
    addStartLines(check, disk, run);
    // File-by-file lines come only from a start that went on.
    if (!run.refused())
        addSoundFileLines(check, run);
    addMirrorLines(check, disk, run);
    addBackupLines(check, disk, folders, now);
    return check;
}

std::string printedLine(const CheckLine& line)
{
    // Any level other than Sound or Attention gets the refusal mark.
    const std::string_view mark = line.level == CheckLevel::Sound       ? texts::kSoundMark
                                  : line.level == CheckLevel::Attention ? texts::kAttentionMark
                                                                        : texts::kRefusalMark;
    return std::string(mark) + line.text;
}

} // namespace qinghe
