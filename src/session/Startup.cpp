/*
 * Runs start-up as one chain of steps, any of which may end the run with a message; the later
 * steps and screen calls then do not come. Books are checked first, then the single-copy claim,
 * the mirrors and primaries, the settings, the catalogue and barcodes, and the ledger. The index
 * build and view restore follow. Only once the window is ready come the steps that write: the live
 * count, a missing catalogue, the mirrors, the barcode files and the day's copies. storedLiveCount
 * is read with the settings and later judges the settings mirror and the ledger copies.
 */
#include "session/Startup.h"

#include "catalogue/CatalogueLoad.h"
#include "index/IndexBuild.h"
#include "ledger/LedgerLoad.h"
#include "session/CopiesAtStart.h"
#include "session/CopyRulesAtStart.h"
#include "session/Messages.h"
#include "session/Permissions.h"
#include "session/PrimaryLoad.h"
#include "session/Scanning.h"
#include "session/ViewStateFile.h"
#include "storage/StartupTexts.h"
#include "storage/InstalledFiles.h"
#include "storage/MirrorOwnership.h"

#include <algorithm>
#include <optional>
#include <string>

namespace qinghe {

// Checked at compile time, so an installed view state and the selector agree on the starting kind.
static_assert(kInstalledReportKind == static_cast<std::int16_t>(kFirstReportKind),
              "an installed view state shows the kind the selector starts with");

namespace {

// Ends the run with the message when there is one; true then.
bool endedWith(Platform& platform, const std::optional<std::string>& message)
{
    // endWith carries the message; the caller only learns that the run is over.
    if (message)
        endWith(platform, *message);
    return message.has_value();
}

bool recordsBeyondCatalogue(const Ledger& ledger, int wholeSlots)
{
    // A catalogue whose slots are all whole has nothing beyond it; otherwise any record naming a
    // later product counts, e.g. 40 whole slots and a record of product 41.
    return wholeSlots < kCatalogueSlots
        && std::ranges::any_of(ledger.Records, [&](const LedgerRecord& record) { return record.product > wholeSlots; });
}

// True when the index is built and the window may be used.
bool buildIndex(Session& session, StartupScreen& screen)
{
    Platform& platform = session.platform;
    const BuildOutcome outcome = buildDateIndex(session.ledger.Records, session.Products, session.index, platform);
    // The build may end the process itself or return a refusal, and either stops start-up here.
    if (platform.processEnded() || endedWith(platform, outcome.refusal))
        return false;
    screen.showPageRanges();
    // An exit asked for during the build is honoured only now, after the page ranges were shown
    // again.
    if (session.view.ExitPending) {
        platform.endProcess();
        return false;
    }
    // ViewReady is set only here; every handler gated on it works from this point on.
    session.view.ViewReady = true;
    return true;
}

constexpr std::string_view kNoBooksHereQuestion =
    "这个文件夹中还没有账本（没有任何数据文件）。要在这里新建一个空账本吗？";
constexpr std::string_view kNewBooksFailed = "无法在这个文件夹中新建账本：文件夹不可写或磁盘已满";

// A folder that holds none of the data files and no mirror has never held books: rather than
// call that damage, the operator may start new books there. False when the run is to end.
bool booksAreThere(Session& session)
{
    Platform& platform = session.platform;
    const DataFolders& folders = session.store.folders();
    // Any one primary data file present means books exist, damaged or not.
    for (const std::string_view name : {kLedgerFileName, kSettingsFileName, kCatalogueFileName, kViewStateFileName})
        if (platform.accessOf(folders.programFile(name)) != FileAccess::Missing)
            return true;
    // Read before anything is written, even the lock file, so that No leaves the folder as it was.
    const DataFolders served{folders.program, mirrorFolderServing(platform, folders.program, folders.mirror)};
    for (const std::string_view name : {kLedgerMirrorName, kSettingsMirrorName})
        if (platform.accessOf(served.mirrorFile(name)) != FileAccess::Missing)
            return true;
    // Any answer but Yes ends the run with the folder untouched.
    if (platform.showMessage(std::string(texts::kMessageTitle), std::string(kNoBooksHereQuestion), MessageIcon::Question,
                             MessageButtons::YesNo)
        != MessageAnswer::Yes) {
        platform.endProcess();
        return false;
    }
    // The new empty files are installed before any lock or mirror is claimed, so the steps after
    // see ordinary books.
    if (!installDataFiles(platform, folders.program)) {
        endWith(platform, kNewBooksFailed);
        return false;
    }
    return true;
}

} // namespace

void startUp(Session& session, StartupScreen& screen)
{
    DataStore& store = session.store;
    Platform& platform = session.platform;
    if (!booksAreThere(session))
        return;
    if (endedWith(platform, store.claimSingleInstance()))
        return;
    store.serveOwnMirrorFolder();
    if (endedWith(platform, store.claimExistingMirrors())
        || endedWith(platform, store.restoreMissingPrimaries()) || endedWith(platform, store.openPrimaries())
        || endedWith(platform, store.checkViewStateFile()))
        return;
    // Filled while the settings load, then passed to the settings mirror offer and the ledger's
    // copy rules.
    std::int32_t storedLiveCount = 0;
    if (!loadPrimary(session, MirroredFile::Settings, settingsCopyRules(session, storedLiveCount)))
        return;
    rewriteTickedPermissions(session);
    // The password dialog gets its copies before it is shown with the settings.
    session.dialog.AdminCopy = session.access.AdminPassword;
    session.dialog.AccessCopy = session.access.AccessPassword;
    screen.showSettings();
    const CatalogueOpening catalogue = loadCatalogue(platform, store.folders(), session.Products);
    if (endedWith(platform, catalogue.refusal))
        return;
    // Damaged products are told, but the run goes on without them.
    if (!catalogue.damagedSlots.empty())
        showStop(platform, damagedProductsMessage(catalogue.damagedSlots));
    openBarcodes(session);
    screen.showCatalogue();
    if (!offerSettingsMirrorForCount(session, storedLiveCount)
        || !loadPrimary(session, MirroredFile::Ledger, ledgerCopyRules(session, storedLiveCount)))
        return;
    // Records without their catalogue count for nothing until the products are entered again.
    if (catalogue.missing && session.ledger.LiveCount() > 0)
        showStop(platform, texts::kCatalogueRecreated);
    else if (!catalogue.missing && recordsBeyondCatalogue(session.ledger, catalogue.wholeSlots))
        showStop(platform, catalogueCutShortMessage(catalogue.wholeSlots));
    screen.showPageRanges();
    if (!buildIndex(session, screen))
        return;
    // restoreViewState yields the report kind to build, and showReady draws it with the restored
    // ledger rows.
    screen.showReady(restoreViewState(session));
    // Only after the window is ready does start-up write: the live count first, then the
    // catalogue, mirrors, barcode files and copies.
    reconcileLiveCount(store, session.ledger);
    if (catalogue.missing)
        createMissingCatalogue(platform, store.folders());
    store.openMirrors();
    session.barcodeFiles.makeMissingFiles();
    keepCopiesAtStart(session);
}

} // namespace qinghe
