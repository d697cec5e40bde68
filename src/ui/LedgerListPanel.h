#pragma once

#include "ledger/LedgerPage.h"
#include "session/Session.h"
#include "ui/Form1.h"
#include "ui/PanelLinks.h"

namespace qinghe {

// The ledger list: its page, header and arrow clicks, paging, and deleting a row's record by a
// double-click on any of its cells.
class LedgerListPanel {
public:
    LedgerListPanel(Session& session, LedgerListWidgets& widgets, PanelLinks& links);

    // Fills the 30 rows for the current order and page.
    void showPage();
    // Start-up: the rows as the last run left them on page 0, any other page drawn afresh, and
    // the sort markers at the restored order.
    void showRestored();
    // The page bar's range and value from the ledger's size and the current page.
    void showPageRange();

private:
    void headerClicked(int column);
    void paged(int page);
    void rowDoubleClicked(std::size_t row);
    void showRows(const std::array<LedgerRow, kRowsPerPage>& rows);
    void placeMarkers();

    Session& session_;
    LedgerListWidgets& widgets_;
    PanelLinks& links_;
};

} // namespace qinghe
