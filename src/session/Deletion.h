#pragma once

#include "session/Session.h"

#include <cstddef>

namespace qinghe {

enum class DeletionResult {
    Unchanged, // nothing was deleted; nothing needs drawing again
    Deleted,   // the list page, the current report and the totals are to be drawn afresh
    ExitWaits, // an exit was asked for while the deletion ran: draw afresh as after Deleted, then exit
    Ended,     // the run ended while the deletion waited for queued events
};

// A double-click on row `rowIndex` (0..29) of the ledger list, the record the row was drawn
// from as the view keeps it. Does nothing while the view is not ready, on a blank row, or for someone not allowed to delete; otherwise asks whether to delete the row's
// record, and on Yes deletes it. While the deletion runs the view is not ready, from before the
// one moment that queued events run until the files are written, so that a second double-click
// or a click on a header meanwhile does nothing, and an exit asked for meanwhile waits for the
// deletion; the caller then draws the tables and carries the exit out, so the saved view is what
// they show. Pages that no longer exist are lowered to the last one.
DeletionResult deleteShownRecord(Session& session, std::size_t rowIndex);

// Deletes one live record equal to `record` as a confirmed double-click does, with no question
// and no guard of its own; the caller has asked and checked.
DeletionResult deleteRecord(Session& session, const RecordItem& record);

} // namespace qinghe
