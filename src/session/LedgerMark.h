#pragma once

#include "index/RecordIndexList.h"
#include "session/Session.h"

#include <optional>

namespace qinghe {

// The marked row of the ledger list: a click marks a row, the arrow keys move the mark and turn
// the page at its edges, and a new or found record is shown marked on the page that holds it.

// A click on row `row`: a row that shows a record is marked. True when the mark changed.
bool markLedgerRow(Session& session, int row);

enum class MarkMove {
    None, // nothing to move to, or the view is not ready
    Row,  // the mark moved on the same page
    Page, // the page turned; the list is to be drawn again
};
// ↑ (step -1) or ↓ (step 1). Without a mark, ↓ marks the page's first row and ↑ its last.
MarkMove moveLedgerMark(Session& session, int step);

// "删  除" or the Delete key with no row marked: someone who may delete is told how to mark one;
// anyone else learns nothing, as from a double-click.
void explainHowToMark(Session& session);

// The record of the marked row; nullopt when no row is marked.
std::optional<RecordItem> markedRecord(const Session& session);

// Turns the list to the page that holds `record` in the current order and marks its row; of
// equal records the one placed last, which is the newest. False when the list does not hold it.
bool showRecordInView(Session& session, const RecordItem& record);

// The record at `shownIndex` counted from the top of the first page in the current order.
std::optional<RecordItem> recordShownAt(const Session& session, std::int64_t shownIndex);
// Shows the record at `shownIndex` marked, on its page.
void markShownIndex(Session& session, std::int64_t shownIndex);
// The shown index of the marked row; nullopt when none is marked.
std::optional<std::int64_t> markedShownIndex(const Session& session);

} // namespace qinghe
