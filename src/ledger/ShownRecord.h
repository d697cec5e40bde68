#pragma once

#include "index/RecordIndexList.h"
#include "ledger/LedgerPage.h"
#include "storage/RecordCodecs.h"

#include <optional>
#include <string>

namespace qinghe {

// A row of the ledger list as a deletion sees it.

// The question before deleting the row's record: the full name (the tool-tip of a shortened
// one), the price and the date and time as the row shows them.
std::string deletionQuestion(const LedgerRow& row);

// The record a list row was drawn from, as the view keeps it: nullopt for a blank row (minute
// -1) and for one that is not a record the ledger can hold.
std::optional<RecordItem> recordOfRow(const LedgerRecord& kept);

} // namespace qinghe
