#pragma once

#include "index/RecordIndexList.h"
#include "ledger/LedgerPage.h"

#include <optional>
#include <string>

namespace qinghe {

// A row of the ledger list, read back from what it shows, as a deletion does.

// The question before deleting the row's record: the full name (the tool-tip of a shortened
// one), the price and the date and time as the row shows them.
std::string deletionQuestion(const LedgerRow& row);

// The record the row shows: the product number from its tag, the day and the minute from its
// "yyyy年mm月dd日 hh:mm". nullopt when the row does not read as a record the ledger can hold.
std::optional<RecordItem> recordOfRow(const LedgerRow& row);

} // namespace qinghe
