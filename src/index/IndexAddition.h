#pragma once

#include "index/DateIndex.h"
#include "catalogue/Product.h"

#include <optional>
#include <string>

namespace qinghe {

// Asked before a new record is written anywhere (and before it joins Records): the message to
// show when the index could not hold it, naming the capacity it would exceed, or when it is not a
// record the ledger can hold (a date outside 1000-01-01..9999-12-30, a time outside the day, a
// product outside the catalogue). `copies` records of the same product and moment must all fit.
std::optional<std::string> refusalToAdd(const DateIndex& index, std::int32_t liveCount, const RecordItem& item,
                                        std::int32_t copies = 1);

// Counts a new record, already written to the files, in the index: the expense record count (the
// income and expense totals are the caller's), the three record lists, the year, month and
// product rows with their report page ranges, and the day lists. Only for a record that
// refusalToAdd accepted.
void addRecordToIndex(DateIndex& index, const Catalogue& products, const RecordItem& item);

} // namespace qinghe
