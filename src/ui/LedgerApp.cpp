#include "ui/LedgerApp.h"

#include "catalogue/CatalogueLoad.h"
#include "ledger/LedgerPage.h"
#include "reports/ReportKinds.h"
#include "storage/DateIndexBuild.h"
#include "storage/LedgerLoad.h"
#include "storage/SettingsLoad.h"
#include "storage/StartupTexts.h"
#include "ui/ControlNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace qinghe {

LedgerApp::LedgerApp(Platform& platform, DataFolders folders) : session_(platform, std::move(folders))
{
    connectHandlers();
}

void LedgerApp::connectHandlers()
{
    QObject::connect(form1_.Command3, &QPushButton::clicked, [this] { requestExit(); });
    form1_.onCloseRequested = [this] { return requestExit(); };
    QObject::connect(form1_.Check1, &QCheckBox::toggled, [this](bool ticked) { permissionToggled(kAllowRecordFlagOffset, ticked); });
    QObject::connect(form1_.Check2, &QCheckBox::toggled, [this](bool ticked) { permissionToggled(kAllowDeleteFlagOffset, ticked); });
    connectPasswordDialog();
    connectLedgerList();
    connectReportSelector();
    connectEntryPanel();
}

bool LedgerApp::endWith(const std::optional<std::string>& message)
{
    if (!message)
        return false;
    showStop(session_.platform, *message);
    session_.platform.endProcess();
    return true;
}

void LedgerApp::start()
{
    DataStore& store = session_.store;
    MainState& state = session_.state;
    if (endWith(store.claimSingleInstance()) || endWith(store.claimExistingMirrors())
        || endWith(store.restoreMissingPrimaries()) || endWith(store.openPrimaries())
        || endWith(loadSettings(store, state)))
        return;
    applyPermissions();
    form1_.setWindowTitle(qtText(state.WindowTitle));
    showPasswordDialog();
    fillCataloguePickers();
    form1_.Picture4->move(8, form1_.Picture4->y());
    form1_.Tkey->move(-2000, form1_.Tkey->y());
    fillReportKinds();
    if (endWith(loadLedger(store, state)))
        return;
    form1_.VScroll1->setMaximum(lastPageOf(state.LiveCount()));
    buildIndex();
    if (!state.ViewReady)
        return;
    ShowLedgerPage();
    ShowTotals();
    reconcileLiveCount(store, state);
    store.openMirrors();
}

void LedgerApp::applyPermissions()
{
    // Ticking a box runs its handler, which writes the same value back.
    form1_.Check1->setChecked(session_.state.AllowOthersToRecord);
    form1_.Check2->setChecked(session_.state.AllowOthersToDelete);
}

void LedgerApp::permissionToggled(std::size_t flagOffset, bool ticked)
{
    (flagOffset == kAllowRecordFlagOffset ? session_.state.AllowOthersToRecord : session_.state.AllowOthersToDelete) = ticked;
    session_.store.writePermissionFlag(flagOffset, ticked);
}

void LedgerApp::showPasswordDialog()
{
    const MainState& state = session_.state;
    if (state.AdminPassword == kPasswordNotSet)
        form2_.switchToFirstRun();
    form1_.hide();
    form2_.Command1->setProperty("Tag", qtText(state.AdminPassword));
    form2_.Command2->setProperty("Tag", qtText(state.AccessPassword));
    form2_.show();
}

void LedgerApp::fillCataloguePickers()
{
    MainState& state = session_.state;
    loadCatalogue(session_.platform, session_.store.folders(), state);
    for (int slot = 1; slot <= kCatalogueSlots; ++slot) {
        const Product& product = state.Products[static_cast<std::size_t>(slot)];
        form1_.List1->addItem(qtText(catalogueListItem(product)));
        if (!product.name.empty())
            form1_.Combo2->addItem(qtText(productChooserItem(product, slot)));
    }
    form1_.Combo2->setCurrentIndex(-1);
}

void LedgerApp::fillReportKinds()
{
    for (const std::string_view kind : kReportKindCaptions)
        form1_.Combo3->addItem(qtText(kind));
    form1_.Combo3->setCurrentIndex(kDayReportKind);
}

void LedgerApp::buildIndex()
{
    Platform& platform = session_.platform;
    const BuildOutcome outcome = buildDateIndex(session_.state, session_.index, platform);
    if (platform.processEnded() || endWith(outcome.refusal))
        return;
    showReportPageRanges();
    if (session_.state.ExitPending) {
        platform.endProcess();
        return;
    }
    session_.state.ViewReady = true;
}

bool LedgerApp::requestExit()
{
    if (!session_.state.ViewReady) {
        deferExit();
        return false;
    }
    session_.platform.endProcess();
    return true;
}

void LedgerApp::deferExit()
{
    showStop(session_.platform, texts::kTryLater);
    form1_.hide();
    session_.state.ExitPending = true;
}

} // namespace qinghe
