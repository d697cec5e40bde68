#include "session/CopyRulesAtStart.h"

#include "access/SettingsCopies.h"
#include "access/SettingsLoad.h"
#include "ledger/LedgerCopies.h"
#include "ledger/LedgerLoad.h"
#include "session/Messages.h"
#include "storage/StartupTexts.h"

namespace qinghe {

namespace {

// The count the settings mirror stores; nullopt when there is none to read.
std::optional<std::int32_t> mirroredLiveCount(DataStore& store)
{
    const std::optional<std::vector<std::byte>> mirror = store.readMirror(MirroredFile::Settings);
    if (!mirror || mirror->size() < kSettingsHeaderSize)
        return std::nullopt;
    return decodeSettingsHeader(std::span<const std::byte>(*mirror).first<kSettingsHeaderSize>()).liveCount;
}

std::string fileNameOf(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

CopyRules settingsCopyRules(Session& session, std::int32_t& storedLiveCount)
{
    const FileLoader load = [&session, &storedLiveCount](std::span<const std::byte> bytes) {
        return loadSettings(bytes, session.access, storedLiveCount);
    };
    return {load, load, settingsCopiesOneChangeApart, settingsCopiesDifference};
}

CopyRules ledgerCopyRules(Session& session, const std::int32_t& storedLiveCount)
{
    const FileLoader load = [&session, &storedLiveCount](std::span<const std::byte> bytes) {
        return loadLedger(bytes, storedLiveCount, session.Products, session.ledger);
    };
    const FileLoader loadMirror = [&session, &storedLiveCount](std::span<const std::byte> bytes) {
        std::optional<FileProblem> problem = loadLedger(bytes, storedLiveCount, session.Products, session.ledger);
        const std::optional<std::int32_t> mirroredCount = problem ? mirroredLiveCount(session.store) : std::nullopt;
        if (mirroredCount && *mirroredCount != storedLiveCount)
            problem = loadLedger(bytes, *mirroredCount, session.Products, session.ledger);
        return problem;
    };
    const CopiesText difference = [&session](std::span<const std::byte> file, std::span<const std::byte> mirror) {
        return std::string(kLedgerFileName) + " 有" + ledgerCopySummary(file, session.Products) + "；副本 "
            + std::string(kLedgerMirrorName) + " 有" + ledgerCopySummary(mirror, session.Products);
    };
    return {load, loadMirror, ledgerCopiesOneChangeApart, difference};
}

bool offerSettingsMirrorForCount(Session& session, std::int32_t& storedLiveCount)
{
    DataStore& store = session.store;
    const std::optional<std::int32_t> mirroredCount = mirroredLiveCount(store);
    if (!mirroredCount || *mirroredCount == storedLiveCount)
        return true;
    const std::optional<std::vector<std::byte>> ledgerFile = store.readPrimary(MirroredFile::Ledger);
    if (!ledgerFile)
        return true;
    Ledger scratch;
    const std::optional<FileProblem> problem = loadLedger(*ledgerFile, storedLiveCount, session.Products, scratch);
    if (!problem || problem->found.empty() || loadLedger(*ledgerFile, *mirroredCount, session.Products, scratch))
        return true;
    const std::string found = problem->found + "；设置文件的副本 " + std::string(kSettingsMirrorName) + " 记录的是"
        + std::to_string(*mirroredCount) + "条，与账本相符";
    const std::string copyPath = keptPrimaryPath(session, MirroredFile::Settings, "damaged");
    const MessageAnswer answer = session.platform.showMessage(
        std::string(texts::kMessageTitle),
        texts::restoreQuestion(found, kSettingsFileName, kSettingsMirrorName, fileNameOf(copyPath)), MessageIcon::Question,
        MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        session.platform.endProcess();
        return false;
    }
    if (!store.restoreFromMirror(MirroredFile::Settings, copyPath)) {
        endWith(session.platform, texts::restoreFailedMessage(kSettingsFileName));
        return false;
    }
    storedLiveCount = *mirroredCount;
    return true;
}

} // namespace qinghe
