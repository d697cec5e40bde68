#pragma once

#include "catalogue/Product.h"
#include "index/DateIndex.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRows.h"
#include "reports/ReportWorkList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qinghe {

// Every row of a report, as the window shows them page after page from page 0 to the last, in
// the given order. Reads the work list as it stands, as paging does, so the rows are those of
// the report on screen.
std::vector<ReportRow> wholeReport(ReportKind kind, const DateIndex& index, const Catalogue& products,
                                   ReportWorkList& workList, int sortColumn, bool descending);

// The first column of a row in full: a product name the row shortens stands in its tool-tip.
std::string fullPeriodOf(const ReportRow& row);

} // namespace qinghe
