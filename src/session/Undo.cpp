/*
 * Undoes the newest step of this run's history, after a permission check and a Yes from the
 * operator. An entry is undone by deleting its record one copy at a time. A deletion is undone by
 * recording the record once more. The step leaves the history only when it is fully undone; an
 * entry stopped part way keeps its step with the copies still to delete.
 */
#include "session/Undo.h"

#include "ledger/LedgerPage.h"
#include "ledger/TransactionEntry.h"
#include "session/LedgerMark.h"
#include "session/Messages.h"
#include "storage/StartupTexts.h"

#include <algorithm>

namespace qinghe {

namespace {

constexpr std::string_view kNothingToUndo = "没有可以撤销的登记或删除";
constexpr std::string_view kRecordsAlreadyGone = "这笔登记的记录已经不在账本中（已被删除），无法撤销";

std::string undoQuestion(const Session& session, const UndoStep& step)
{
    const LedgerRow row = ledgerRow(session.Products, step.record);
    // The tool tip text is preferred when there is one, so the question shows the name in full.
    const std::string& name = row.nameToolTip.empty() ? row.name : row.nameToolTip;
    const std::string what = step.kind == UndoKind::Entry ? "是否撤销登记 " : "是否撤销删除 ";
    // A count of 1 adds nothing; a count of 3 adds " 共3笔".
    const std::string count = step.count > 1 ? " 共" + std::to_string(step.count) + "笔" : std::string();
    return what + name + " 金额:" + row.price + "元 " + row.dateTime + count;
}

bool permitted(const Session& session, const UndoStep& step)
{
    return step.kind == UndoKind::Entry ? mayRecord(session.access) : mayDelete(session.access);
}

DeletionResult undoEntry(Session& session)
{
    UndoStep& step = session.undoHistory.back();
    // Counts the copies of the step's record still in the by-date list.
    const auto present = static_cast<std::int32_t>(session.index.RecordLists[0].count(step.record));
    if (present == 0) {
        showStop(session.platform, kRecordsAlreadyGone);
        session.undoHistory.pop_back();
        return DeletionResult::Unchanged;
    }
    // Records deleted since are not looked for again.
    step.count = std::min(step.count, present);
    const RecordItem record = step.record;
    bool changed = false;
    while (step.count > 0) {
        const DeletionResult one = deleteRecord(session, record);
        // An exit asked for meanwhile ends the run after this record; the rest stay.
        if (one == DeletionResult::Ended || one == DeletionResult::ExitWaits)
            return one;
        // A deletion that changed nothing stops the loop; earlier deletions still report Deleted,
        // and the step keeps its lowered count.
        if (one == DeletionResult::Unchanged)
            return changed ? DeletionResult::Deleted : DeletionResult::Unchanged;
        changed = true;
        // `step` stays valid: a deletion touches no history.
        --step.count;
    }
    session.undoHistory.pop_back();
    return DeletionResult::Deleted;
}

DeletionResult undoDeletion(Session& session)
{
    const RecordItem record = session.undoHistory.back().record;
    // A deletion step records a single copy, so one is entered back.
    const QuantityEntry outcome =
        recordTransactions(session.store, session.ledger, session.Products, session.index, record, 1);
    if (outcome.message)
        showStop(session.platform, *outcome.message);
    // When nothing was recorded, the step stays for another try and any message was already told.
    if (outcome.recorded == 0)
        return DeletionResult::Unchanged;
    session.undoHistory.pop_back();
    showRecordInView(session, record);
    // Forgetting the shown kind makes the next refresh rebuild the report with the restored
    // record.
    session.view.ShownReport.reset();
    return DeletionResult::Deleted;
}

} // namespace

DeletionResult undoNewest(Session& session)
{
    // Nothing happens while the index is not ready or the settings are open.
    if (!session.view.ViewReady || session.view.SettingsOpen)
        return DeletionResult::Unchanged;
    if (session.undoHistory.empty()) {
        showStop(session.platform, kNothingToUndo);
        return DeletionResult::Unchanged;
    }
    const UndoStep& step = session.undoHistory.back();
    // Without the right to record or delete, nothing happens and the step stays.
    if (!permitted(session, step))
        return DeletionResult::Unchanged;
    if (session.platform.showMessage(std::string(texts::kMessageTitle), undoQuestion(session, step), MessageIcon::Question,
                                     MessageButtons::YesNo)
        != MessageAnswer::Yes)
        return DeletionResult::Unchanged;
    return step.kind == UndoKind::Entry ? undoEntry(session) : undoDeletion(session);
}

} // namespace qinghe
