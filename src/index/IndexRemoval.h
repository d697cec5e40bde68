#pragma once

#include "catalogue/Product.h"
#include "index/DateIndex.h"

namespace qinghe {

// Takes a record, already marked deleted in the files, out of the index: the expense record count
// (the income and expense totals are the caller's), one item of each record list, its year,
// month and product rows, and its day in the day lists. A row or day left without records goes,
// the last row in use moving into a row's place, and the page range of its report shrinks. A day
// that keeps records moves to the place its new figures give it in each order.
void removeRecordFromIndex(DateIndex& index, const Catalogue& products, const RecordItem& item);

} // namespace qinghe
