#pragma once

#include "ledger/LedgerPage.h"
#include "reports/ReportRows.h"
#include "session/Session.h"

#include <array>

namespace qinghe {

// The two tables as the view-state file keeps them: each ledger row as its record, each report
// row as the values it shows. What the tables show is recorded here as it is drawn.

// The ledger list's current page, drawn from the index; its records are kept as shown.
std::array<LedgerRow, kRowsPerPage> showLedgerPage(Session& session);
// Start-up, after the view was restored: on page 0 the rows as they were left, drawn from the
// current catalogue, while they can still be what that page shows (each a live record, as many
// as the page holds; a run that ended without saving leaves rows that are not); any other page,
// or rows that no longer fit, drawn from the index.
std::array<LedgerRow, kRowsPerPage> showRestoredLedgerPage(Session& session);

// A click on ledger header `column` (or a sort marker, for the order column): the column flips
// its direction or becomes the order, ascending. Nothing happens while the index is not ready;
// true when the list is to be drawn again.
bool clickLedgerHeader(Session& session, int column);
// The page bar moved to `page`: the page is kept; true when it is to be drawn now.
bool pageLedger(Session& session, int page);

// The report rows just drawn are kept as shown.
void keepReportRows(Session& session, const ReportPage& rows);

} // namespace qinghe
