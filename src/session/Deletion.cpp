/*
 * Deletes a ledger record with the view marked not ready while the ledger, index and pages change;
 * the shown-row path first checks rights, asks the operator and logs the deletion for undo.
 */
#include "session/Deletion.h"

#include "ledger/DeletionTexts.h"
#include "ledger/RecordDeletion.h"
#include "ledger/ShownRecord.h"
#include "session/Messages.h"
#include "session/ReportSelection.h"
#include "storage/PageRows.h"
#include "storage/StartupTexts.h"

#include <algorithm>

namespace qinghe {

DeletionResult deleteShownRecord(Session& session, std::size_t rowIndex)
{
    ViewState& view = session.view;
    Platform& platform = session.platform;
    const LedgerRecord& kept = view.ShownRows.at(rowIndex).ledgerRow;
    // Rows with minute -1 and users without the delete right leave the ledger unchanged.
    if (!view.ViewReady || kept.minute == -1 || !mayDelete(session.access))
        return DeletionResult::Unchanged;
    const std::optional<RecordItem> record = recordOfRow(kept);
    if (!record) {
        showStop(platform, texts::kRecordNotInLedger);
        return DeletionResult::Unchanged;
    }
    if (platform.showMessage(std::string(texts::kMessageTitle), deletionQuestion(ledgerRow(session.Products, *record)),
                             MessageIcon::Stop, MessageButtons::YesNo)
        == MessageAnswer::No)
        return DeletionResult::Unchanged;

    const DeletionResult result = deleteRecord(session, *record);
    if (result == DeletionResult::Deleted)
        session.undoHistory.push_back({UndoKind::Deletion, *record, 1});
    return result;
}

DeletionResult deleteRecord(Session& session, const RecordItem& record)
{
    ViewState& view = session.view;
    Platform& platform = session.platform;
    view.ViewReady = false;
    // Events run while the view is marked not ready; an ended process stops here before the ledger
    // is touched.
    platform.letEventsRun();
    if (platform.processEnded())
        return DeletionResult::Ended;
    const LedgerChange outcome =
        deleteLedgerRecord(session.store, session.ledger, session.ledgerSlots, session.Products, session.index, record);
    if (outcome.message)
        showStop(platform, *outcome.message);
    if (outcome.done) {
        // Fewer live records may remove the last page, so the ledger page is capped at the new
        // last page.
        view.Ledger.page = std::min(view.Ledger.page, lastPageOf(session.ledger.LiveCount()));
        keepReportPagesInRange(session);
        // The built report no longer matches the index, so it is dropped along with the ledger
        // mark.
        view.ShownReport.reset();
        view.LedgerMark = -1;
    }
    view.ViewReady = true;

    if (view.ExitPending) {
        // The saved view is to be what the tables show after the deletion: they are drawn first.
        view.ShownReport.reset();
        return DeletionResult::ExitWaits;
    }
    return outcome.done ? DeletionResult::Deleted : DeletionResult::Unchanged;
}

} // namespace qinghe
