#pragma once

#include "session/Session.h"

#include <optional>
#include <string_view>

namespace qinghe {

// "登  记" or Enter in the key box: the entry panel opens only for someone allowed to record, and
// not under the open settings panel.
bool mayOpenEntry(const Session& session);

// What the operator filled in on the entry panel.
struct EntryInput {
    std::optional<int> chosenSlot; // the slot of the product chooser's chosen item, none when none
    std::string_view dateText;
    std::string_view timeText;
};

// "确  定": records one unit of the chosen product at the typed date and time, or tells the
// operator why not. After a recorded entry the ledger list is on its last page and the current
// report is to be built afresh. True when a record was added.
bool enterTransaction(Session& session, const EntryInput& input);

// The common end of every way a record is made: written, counted and indexed, or refused with the
// operator told; the ledger list then on its last page and the report to be built afresh.
bool recordOneUnit(Session& session, const RecordItem& record);

} // namespace qinghe
