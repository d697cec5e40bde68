#include "session/ShownRows.h"

#include "catalogue/ProductEdit.h"
#include "ledger/SortOrder.h"
#include "storage/CalendarDate.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace qinghe {

std::array<LedgerRow, kRowsPerPage> showLedgerPage(Session& session)
{
    const TableView& view = session.view.Ledger;
    const RecordIndexList& list = session.index.RecordLists[static_cast<std::size_t>(view.SortKey)];
    const LedgerPageItems items = ledgerPageItems(list, view.SortDesc == 1, view.Page);
    for (std::size_t i = 0; i < items.size(); ++i)
        session.view.ShownRows[i].ledgerRow = items[i] ? ledgerRecordOf(*items[i]) : emptyViewRow().ledgerRow;
    return ledgerRows(items, session.Products);
}

namespace {

std::int32_t countShown(const std::string& text)
{
    std::int32_t count = 0;
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

std::array<LedgerRow, kRowsPerPage> keptLedgerRows(const Session& session)
{
    LedgerPageItems items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LedgerRecord& kept = session.view.ShownRows[i].ledgerRow;
        if (kept.minute != -1)
            items[i] = recordItemOf(kept);
    }
    return ledgerRows(items, session.Products);
}

bool keptLedgerRowsFitTheLedger(const Session& session)
{
    std::vector<LedgerRecord> unmatched;
    for (const ViewStateRow& row : session.view.ShownRows)
        if (row.ledgerRow.minute != -1)
            unmatched.push_back(row.ledgerRow);
    const std::size_t firstPage = std::min<std::size_t>(kRowsPerPage, session.ledger.Records.size());
    if (unmatched.size() != firstPage)
        return false;
    for (const LedgerRecord& record : session.ledger.Records) {
        if (unmatched.empty())
            break;
        const auto found = std::find(unmatched.begin(), unmatched.end(), record);
        if (found != unmatched.end())
            unmatched.erase(found);
    }
    return unmatched.empty();
}

} // namespace

std::array<LedgerRow, kRowsPerPage> showRestoredLedgerPage(Session& session)
{
    if (session.view.Ledger.Page == 0 && keptLedgerRowsFitTheLedger(session))
        return keptLedgerRows(session);
    return showLedgerPage(session);
}

bool clickLedgerHeader(Session& session, int column)
{
    if (!session.view.ViewReady)
        return false;
    TableView& view = session.view.Ledger;
    clickHeader(view.SortKey, view.SortDesc, static_cast<std::int16_t>(column));
    return true;
}

bool pageLedger(Session& session, int page)
{
    session.view.Ledger.Page = page;
    return session.view.ViewReady;
}

void keepReportRows(Session& session, const ReportPage& rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ViewStateRow& kept = session.view.ShownRows[i];
        const ReportRow& row = rows[i];
        kept.reportText = row.period;
        // Rows other than product rows leave the number as it was, as they leave the tag.
        if (row.productTag)
            kept.reportNumber = static_cast<std::int16_t>(countShown(*row.productTag));
        kept.reportAmount = leadingPrice(row.amount);
        kept.reportCount = countShown(row.count);
    }
}

} // namespace qinghe
