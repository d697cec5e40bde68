#pragma once

#include "ledger/LedgerPage.h"
#include "session/Session.h"

namespace qinghe {

enum class DeletionResult {
    Unchanged, // nothing was deleted; nothing needs drawing again
    Deleted,   // the list page, the current report and the totals are to be drawn afresh
    Ended,     // an exit asked for while the deletion ran ended the run after it
};

// A double-click on a row of the ledger list. Does nothing while the view is not ready, on a
// blank row, or for someone not allowed to delete; otherwise asks whether to delete the row's
// record, and on Yes deletes it. While the deletion runs the view is not ready, from before the
// one moment that queued events run until the files are written, so that a second double-click
// or a click on a header meanwhile does nothing, and an exit asked for meanwhile waits for the
// deletion and is then carried out. Pages that no longer exist are lowered to the last one.
DeletionResult deleteShownRecord(Session& session, const LedgerRow& row);

// Deletes one live record equal to `record` as a confirmed double-click does, with no question
// and no guard of its own; the caller has asked and checked.
DeletionResult deleteRecord(Session& session, const RecordItem& record);

} // namespace qinghe
