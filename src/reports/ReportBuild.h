#pragma once

#include "catalogue/Product.h"
#include "index/DateIndex.h"
#include "reports/ReportKinds.h"
#include "reports/ReportRows.h"
#include "reports/ReportWorkList.h"

namespace qinghe {

// The requested page of a report kind, from the summaries kept in memory. `rebuild` sorts the
// year, month or product summary into the work list afresh; without it a page is read from the
// list as it stands (a list that holds another report is filled all the same). The day report
// has no list of its own to fill.
ReportPage buildReport(ReportKind kind, const DateIndex& index, const Catalogue& products, ReportWorkList& workList,
                       const PageRequest& request, bool rebuild);

} // namespace qinghe
