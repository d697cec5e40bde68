#pragma once

#include "session/Session.h"
#include "session/Startup.h"
#include "ui/CataloguePanel.h"
#include "ui/EntryPanel.h"
#include "ui/FindPanel.h"
#include "ui/Form1.h"
#include "ui/Form2.h"
#include "ui/LedgerListPanel.h"
#include "ui/PanelLinks.h"
#include "ui/PasswordDialogPanel.h"
#include "ui/ReportOutputPanel.h"
#include "ui/ReportPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/TablePaging.h"
#include "ui/TotalsPanel.h"

namespace qinghe {

// One run of the program: its state and files, its two windows, and one controller per panel.
// It builds and wires them, starts the run, and carries out what crosses panels.
class LedgerApp final : private PanelLinks, private StartupScreen {
public:
    LedgerApp(Platform& platform, DataFolders folders);

    // The load handler of the main window.
    void start();

    Session& session() { return session_; }
    Form1& form1() { return form1_; }
    Form2& form2() { return form2_; }

    // The idle timer's look at the clock: ten minutes without input end the verification.
    void idleTick();

private:
    // What crosses panels.
    void ledgerChanged() override;
    void exitAfterDeletion() override;
    void restFocus() override;
    void setEntryOpen(bool open) override;
    void openMainWindow() override;
    void setMainWindowEnabled(bool enabled) override;
    void administratorVerified() override;
    void askForAdministrator() override;
    void setSettingsOpen(bool open) override;
    void askToConfirmDeleteAll() override;
    void showWindowTitle() override;
    void askForCatalogueEditing() override;
    void openCatalogueEditor() override;
    void reportRebuilt() override;
    void productsChanged() override;
    void lock() override;
    bool ledgerInSight() const override;
    void ledgerReordered() override;

    // What start-up shows as it goes.
    void showSettings() override;
    void showCatalogue() override;
    void showPageRanges() override;
    void showReady(ReportKind kind) override;

    // "退  出" and the window frame; true when the run ended.
    bool exitRequested();
    // Ctrl+Z, Ctrl+L and Ctrl+F, and 撤销 in the list's context menu.
    void addTillCommands();
    void undoClicked();
    void findClicked();
    // The verification ended: whatever it opened closes or is covered again.
    void showLocked();

    Session session_;
    Form1 form1_;
    Form2 form2_;
    PasswordDialogPanel dialog_;
    LedgerListPanel list_;
    EntryPanel entry_;
    ReportPanel report_;
    SettingsPanel settings_;
    CataloguePanel catalogue_;
    TotalsPanel totals_;
    ReportOutputPanel output_;
    FindPanel find_;
    TablePaging paging_;
};

} // namespace qinghe
