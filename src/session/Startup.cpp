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

#include <algorithm>
#include <optional>
#include <string>

namespace qinghe {

static_assert(kInstalledReportKind == static_cast<std::int16_t>(kFirstReportKind),
              "an installed view state shows the kind the selector starts with");

namespace {

// Ends the run with the message when there is one; true then.
bool endedWith(Platform& platform, const std::optional<std::string>& message)
{
    if (message)
        endWith(platform, *message);
    return message.has_value();
}

bool recordsBeyondCatalogue(const Ledger& ledger, int wholeSlots)
{
    return wholeSlots < kCatalogueSlots
        && std::ranges::any_of(ledger.Records, [&](const LedgerRecord& record) { return record.product > wholeSlots; });
}

// True when the index is built and the window may be used.
bool buildIndex(Session& session, StartupScreen& screen)
{
    Platform& platform = session.platform;
    const BuildOutcome outcome = buildDateIndex(session.ledger.Records, session.Products, session.index, platform);
    if (platform.processEnded() || endedWith(platform, outcome.refusal))
        return false;
    screen.showPageRanges();
    if (session.view.ExitPending) {
        platform.endProcess();
        return false;
    }
    session.view.ViewReady = true;
    return true;
}

} // namespace

void startUp(Session& session, StartupScreen& screen)
{
    DataStore& store = session.store;
    Platform& platform = session.platform;
    if (endedWith(platform, store.claimSingleInstance()))
        return;
    store.serveOwnMirrorFolder();
    if (endedWith(platform, store.claimExistingMirrors())
        || endedWith(platform, store.restoreMissingPrimaries()) || endedWith(platform, store.openPrimaries())
        || endedWith(platform, store.checkViewStateFile()))
        return;
    std::int32_t storedLiveCount = 0;
    if (!loadPrimary(session, MirroredFile::Settings, settingsCopyRules(session, storedLiveCount)))
        return;
    rewriteTickedPermissions(session);
    session.dialog.AdminCopy = session.access.AdminPassword;
    session.dialog.AccessCopy = session.access.AccessPassword;
    screen.showSettings();
    const CatalogueOpening catalogue = loadCatalogue(platform, store.folders(), session.Products);
    if (endedWith(platform, catalogue.refusal))
        return;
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
    screen.showReady(restoreViewState(session));
    reconcileLiveCount(store, session.ledger);
    if (catalogue.missing)
        createMissingCatalogue(platform, store.folders());
    store.openMirrors();
    session.barcodeFiles.makeMissingFiles();
    keepCopiesAtStart(session);
}

} // namespace qinghe
