#pragma once

#include "storage/Session.h"
#include "ui/Form1.h"
#include "ui/Form2.h"

#include <optional>
#include <string>

namespace qinghe {

// One run of the program: its state, its files and its two windows.
class LedgerApp {
public:
    LedgerApp(Platform& platform, DataFolders folders);

    // The load handler of the main window: from the single-copy check to the open mirrors.
    void start();

    // Public operations of the main window that the password dialog calls back.
    WriteResult setpas();
    void DeleteAll();
    // Opens the dialog for an administrator check while the program runs.
    void ShowAdminCheck();
    bool administratorVerified() const { return session_.state.AdministratorVerified; }
    // Fills the 30 ledger rows for the current order and page.
    void ShowLedgerPage();
    // Redraws the totals line along the bottom of the main window.
    void ShowTotals();

    Session& session() { return session_; }
    Form1& form1() { return form1_; }
    Form2& form2() { return form2_; }

private:
    // Shows the message and ends the run; true when there was one.
    bool endWith(const std::optional<std::string>& message);
    void connectHandlers();
    void connectPasswordDialog();
    void applyPermissions();
    void showPasswordDialog();
    void fillCataloguePickers();
    void fillReportKinds();
    void buildIndex();

    // "退  出" and the window frame: the run ends unless the ledger is still being indexed, in
    // which case the exit waits for the end of the build. True when the run ended.
    bool requestExit();
    void deferExit();
    void permissionToggled(std::size_t flagOffset, bool ticked);
    // Reports a failed write; true when nothing was written and the change must be undone.
    bool reportWrite(WriteResult result);

    void markAdministratorVerified();
    void adminCheckClicked();
    void dialogIdentityToggled();
    void dialogConfirmClicked();
    void dialogSetPasswordClicked();
    void dialogQuitClicked();
    void dialogCancelClicked();
    void dialogConfirmDeleteClicked();
    void admitToMainWindow();
    void showMainWindow();
    void refuseTypedPassword();

    void connectLedgerList();
    void ledgerHeaderClicked(int column);
    void ledgerPaged();

    void connectReportSelector();
    // The report selection handler: builds the chosen kind unless it is the one already shown.
    void reportSelected();
    void showReportPageRanges();

    void connectEntryPanel();
    bool recordingAllowed() const;
    void openEntry();
    void confirmEntry();
    void cancelEntry();

    Session session_;
    Form1 form1_;
    Form2 form2_;
};

} // namespace qinghe
