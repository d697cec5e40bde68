#pragma once

#include "catalogue/Product.h"
#include "index/DateIndex.h"
#include "reports/ReportRows.h"
#include "reports/ReportWorkList.h"

namespace qinghe {

// One row per catalogue product that has records: its name as loaded at start-up (a long one
// shortened as in the ledger list, in full as tool-tip), the sum of its records' prices and their
// number. Expense products are rows of their own with negative sums.
// Ordered by the first column it follows the catalogue, not the names. Each row carries the
// product's catalogue number. The summary rows are sorted into the work list when `rebuild` is
// set; paging reads the list as it stands.
ReportPage buildProductReport(const SummaryTable<ProductRow, kProductRows>& productSums, const Catalogue& products,
                              ReportWorkList& workList, const PageRequest& request, bool rebuild);

} // namespace qinghe
