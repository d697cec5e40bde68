/*
 * Mirrors both tables into session.view.ShownRows as they are drawn, so the view-state file keeps
 * what was on screen: ledger rows as their records, report rows as their shown values. Ledger rows
 * come from the index list of the current sort column. At start-up they come from the kept rows
 * instead while those still fit the ledger. Header clicks and page moves only change the TableView
 * and clear LedgerMark; drawing comes later.
 */
#include "session/ShownRows.h"

#include "ledger/SortOrder.h"
#include "storage/CalendarDate.h"

#include <algorithm>
#include <vector>

namespace qinghe {

std::array<LedgerRow, kRowsPerPage> showLedgerPage(Session& session)
{
    const TableView& view = session.view.Ledger;
    // The index holds one record list per sortable column, and sortColumn picks it.
    const RecordIndexList& list = session.index.RecordLists[static_cast<std::size_t>(view.sortColumn)];
    const LedgerPageItems items = ledgerPageItems(list, view.descending, view.page);
    for (std::size_t i = 0; i < items.size(); ++i)
        session.view.ShownRows[i].ledgerRow = items[i] ? ledgerRecordOf(*items[i]) : emptyViewRow().ledgerRow;
    return ledgerRows(items, session.Products);
}

namespace {

std::array<LedgerRow, kRowsPerPage> keptLedgerRows(const Session& session)
{
    LedgerPageItems items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LedgerRecord& kept = session.view.ShownRows[i].ledgerRow;
        // A kept minute of -1 marks an empty slot, which stays an empty item.
        if (kept.minute != -1)
            items[i] = recordItemOf(kept);
    }
    return ledgerRows(items, session.Products);
}

bool keptLedgerRowsFitTheLedger(const Session& session)
{
    std::vector<RecordItem> kept;
    for (const ViewStateRow& row : session.view.ShownRows)
        if (row.ledgerRow.minute != -1)
            kept.push_back(recordItemOf(row.ledgerRow));
    // The kept rows must number as many as page 0 can show: with 20 rows per page and 3 records,
    // exactly 3 kept rows; with 50 records, 20.
    if (kept.size() != std::min<std::size_t>(kRowsPerPage, session.ledger.Records.size()))
        return false;
    // A record kept twice must be in the ledger twice.
    const RecordIndexList& byDate = session.index.RecordLists[0];
    return std::all_of(kept.begin(), kept.end(), [&](const RecordItem& item) {
        // Each kept record may appear no more often than the by-date list holds it, so two kept
        // copies need two live records.
        return static_cast<std::size_t>(std::count(kept.begin(), kept.end(), item)) <= byDate.count(item);
    });
}

} // namespace

std::array<LedgerRow, kRowsPerPage> showRestoredLedgerPage(Session& session)
{
    // Only page 0 is taken from the kept rows; any other page is always drawn again from the
    // index.
    if (session.view.Ledger.page == 0 && keptLedgerRowsFitTheLedger(session))
        return keptLedgerRows(session);
    return showLedgerPage(session);
}

bool clickLedgerHeader(Session& session, int column)
{
    if (!session.view.ViewReady)
        return false;
    TableView& view = session.view.Ledger;
    clickHeader(view.sortColumn, view.descending, column);
    // The same page in another order holds other records.
    session.view.LedgerMark = -1;
    return true;
}

bool pageLedger(Session& session, int page)
{
    // Leaving the page clears the mark; staying on the same page keeps it.
    if (page != session.view.Ledger.page)
        session.view.LedgerMark = -1;
    session.view.Ledger.page = page;
    // The page is stored even while the index is not ready, and is drawn once it is.
    return session.view.ViewReady;
}

void keepReportRows(Session& session, const ReportPage& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ViewStateRow& kept = session.view.ShownRows[i];
        const ReportRow& row = rows[i];
        kept.reportText = row.period;
        // Rows other than product rows leave the number as it was, as they leave the tag.
        if (row.product)
            kept.reportNumber = *row.product;
        // Amount and count are kept for every row, product or not.
        kept.reportAmount = row.amount;
        kept.reportCount = row.count;
    }
}

} // namespace qinghe
