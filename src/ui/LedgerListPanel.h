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
    // ↑ (-1) or ↓ (1) in the key box: the mark moves, turning the page at its edges.
    void moveMark(int step);
    // "删  除" and the Delete key: the marked row's record goes as by a double-click on it.
    void deleteMarked();
    // The sort markers at the current order, after the order changed elsewhere.
    void placeMarkers();

private:
    void headerClicked(int column);
    void paged(int page);
    void rowDoubleClicked(std::size_t row);
    void rowClicked(std::size_t row);
    void showRows(const std::array<LedgerRow, kRowsPerPage>& rows);
    void showMark();

    Session& session_;
    LedgerListWidgets& widgets_;
    PanelLinks& links_;
};

} // namespace qinghe
