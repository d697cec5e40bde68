#include "session/Deletion.h"

#include "ledger/DeletionTexts.h"
#include "ledger/RecordDeletion.h"
#include "ledger/ShownRecord.h"
#include "session/Exit.h"
#include "session/Messages.h"
#include "session/ReportSelection.h"
#include "session/ShownRows.h"
#include "storage/PageRows.h"
#include "storage/StartupTexts.h"

#include <algorithm>

namespace qinghe {

DeletionResult deleteShownRecord(Session& session, const LedgerRow& row)
{
    ViewState& view = session.view;
    Platform& platform = session.platform;
    if (!view.ViewReady || row.dateTime.empty() || !mayDelete(session.access))
        return DeletionResult::Unchanged;
    if (platform.showMessage(std::string(texts::kMessageTitle), deletionQuestion(row), MessageIcon::Stop,
                             MessageButtons::YesNo)
        == MessageAnswer::No)
        return DeletionResult::Unchanged;
    const std::optional<RecordItem> record = recordOfRow(row);
    if (!record) {
        showStop(platform, texts::kRecordNotInLedger);
        return DeletionResult::Unchanged;
    }

    const DeletionResult result = deleteRecord(session, *record);
    if (result == DeletionResult::Deleted)
        session.undoHistory.push_back({UndoKind::Deletion, *record, 1});
    return result;
}

DeletionResult deleteRecord(Session& session, const RecordItem& record)
{
    ViewState& view = session.view;
    Platform& platform = session.platform;
    const std::optional<ReportKind> reportShown = view.ShownReport;
    view.ViewReady = false;
    platform.letEventsRun();
    if (platform.processEnded())
        return DeletionResult::Ended;
    const LedgerChange outcome =
        deleteLedgerRecord(session.store, session.ledger, session.ledgerSlots, session.Products, session.index, record);
    if (outcome.message)
        showStop(platform, *outcome.message);
    if (outcome.done) {
        view.Ledger.Page = std::min(view.Ledger.Page, lastPageOf(session.ledger.LiveCount()));
        keepReportPagesInRange(session);
        view.ShownReport.reset();
        view.LedgerMark = -1;
    }
    view.ViewReady = true;

    if (view.ExitPending) {
        // The saved view is what the tables would show after the deletion.
        showLedgerPage(session);
        view.ShownReport.reset();
        runReportSelection(session, static_cast<int>(reportShown.value_or(kFirstReportKind)));
        requestExit(session);
        return DeletionResult::Ended;
    }
    return outcome.done ? DeletionResult::Deleted : DeletionResult::Unchanged;
}

} // namespace qinghe
