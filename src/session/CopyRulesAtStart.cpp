/*
 * Builds the load and compare rules start-up uses for the settings and ledger files and their
 * mirrors. The settings loader writes the stored live count into the caller's variable, which the
 * ledger loaders read by reference, so it must be set before the ledger is judged.
 * offerSettingsMirrorForCount handles copies that differ only in that count.
 */
#include "session/CopyRulesAtStart.h"

#include "access/SettingsCopies.h"
#include "access/SettingsLoad.h"
#include "ledger/LedgerCopies.h"
#include "ledger/LedgerLoad.h"

namespace qinghe {

namespace {

// The count the settings mirror stores; nullopt when there is none to read.
std::optional<std::int32_t> mirroredLiveCount(DataStore& store)
{
    const std::optional<std::vector<std::byte>> mirror = store.readMirror(MirroredFile::Settings);
    // A mirror shorter than the header has no count to read.
    if (!mirror || mirror->size() < kSettingsHeaderSize)
        return std::nullopt;
    return decodeSettingsHeader(std::span<const std::byte>(*mirror).first<kSettingsHeaderSize>()).liveCount;
}

} // namespace

CopyRules settingsCopyRules(Session& session, std::int32_t& storedLiveCount)
{
    const FileLoader load = [&session, &storedLiveCount](std::span<const std::byte> bytes) {
        return loadSettings(bytes, session.access, storedLiveCount);
    };
    // The same loader serves both the file and its mirror.
    return {load, load, settingsCopiesOneChangeApart, settingsCopiesDifference};
}

CopyRules ledgerCopyRules(Session& session, const std::int32_t& storedLiveCount)
{
    const FileLoader load = [&session, &storedLiveCount](std::span<const std::byte> bytes) {
        return loadLedger(bytes, storedLiveCount, session.Products, session.ledger);
    };
    const FileLoader loadMirror = [&session, &storedLiveCount](std::span<const std::byte> bytes) {
        std::optional<FileProblem> problem = loadLedger(bytes, storedLiveCount, session.Products, session.ledger);
        // The settings mirror is read only after the first load fails; a count equal to the stored
        // one gives nothing new to try.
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
    const std::optional<std::vector<std::byte>> settings = store.readPrimary(MirroredFile::Settings);
    const std::optional<std::vector<std::byte>> mirror = store.readMirror(MirroredFile::Settings);
    // The rest of the settings is loaded and on screen already: only the count may change here.
    if (!settings || !mirror || !settingsCopiesDifferInCountAlone(*settings, *mirror))
        return true;
    const std::int32_t mirroredCount = *mirroredLiveCount(store);
    const std::optional<std::vector<std::byte>> ledgerFile = store.readPrimary(MirroredFile::Ledger);
    if (mirroredCount == storedLiveCount || !ledgerFile)
        return true;
    // A scratch ledger keeps these trial loads out of session.ledger.
    Ledger scratch;
    const std::optional<FileProblem> problem = loadLedger(*ledgerFile, storedLiveCount, session.Products, scratch);
    // The mirror is offered only when the stored count fails with a stated finding and the
    // mirrored count loads with no problem.
    if (!problem || problem->found.empty() || loadLedger(*ledgerFile, mirroredCount, session.Products, scratch))
        return true;
    const std::string found = problem->found + "；设置文件的副本 " + std::string(kSettingsMirrorName) + " 记录的是"
        + std::to_string(mirroredCount) + "条，与账本相符";
    if (!offerMirrorInPlaceOf(session, MirroredFile::Settings, found))
        return false;
    // Only after a yes does the mirrored count replace the one the ledger is loaded against.
    storedLiveCount = mirroredCount;
    return true;
}

} // namespace qinghe
