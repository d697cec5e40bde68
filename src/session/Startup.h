#pragma once

#include "session/Session.h"

namespace qinghe {

// What the windows show as start-up goes on, called in this order. A refused start shows its
// message and ends the run; the calls after that point do not come.
class StartupScreen {
public:
    virtual ~StartupScreen() = default;
    // Settings read: the permission boxes, the window title and the password dialog.
    virtual void showSettings() = 0;
    // Catalogue read: the product pickers and the report selector.
    virtual void showCatalogue() = 0;
    // The ranges of the page bars, after the ledger is read and again after the index is built.
    virtual void showPageRanges() = 0;
    // The index is built, the last view restored and the window may be used: the ledger rows
    // as restored, the report of `kind` built afresh, and the totals.
    virtual void showReady(ReportKind kind) = 0;
};

// The load handler of the main window, from the single-copy check to the open mirrors, the day's
// backup and the mirrors brought level with their files. The password dialog is on screen while
// the ledger is read and indexed; an exit asked meanwhile ends the run at the end of the build.
void startUp(Session& session, StartupScreen& screen);

} // namespace qinghe
