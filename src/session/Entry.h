#pragma once

#include "session/Session.h"

#include <optional>
#include <string_view>

namespace qinghe {

// "登  记" or Enter in the key box: the entry panel opens only for someone allowed to record, and
// not under the open settings panel.
bool mayOpenEntry(const Session& session);
// The same, and with nothing to choose from the operator is told where products are entered
// instead. True when the panel is to open.
bool openEntry(Session& session);

// What the operator filled in on the entry panel.
struct EntryInput {
    std::optional<int> chosenSlot; // the slot of the product chooser's chosen item, none when none
    std::string_view dateText;
    std::string_view timeText;
    std::string_view quantityText;
};

// "确  定": records the quantity of the chosen product at the typed date and time, or tells the
// operator why not; a date after today is recorded only when the operator says so. After a
// recorded entry the ledger list shows the page holding the newest of the new records, marked,
// and the current report is to be built afresh. True when any record was added.
bool enterTransaction(Session& session, const EntryInput& input);

// The common end of every way records are made: `quantity` units written, counted and indexed
// (as many as fit, the operator told why not all), with the run's undo, the list on the new
// records' page and the report to be built afresh. True when one or more were added.
bool recordUnits(Session& session, const RecordItem& record, int quantity);

} // namespace qinghe
