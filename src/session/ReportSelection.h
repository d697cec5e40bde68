#pragma once

#include "reports/ReportRows.h"
#include "session/Session.h"

#include <optional>
#include <string_view>

namespace qinghe {

// What the report area shows after a report is built.
struct ReportScreen {
    ReportKind kind;
    std::string_view firstHeader; // the caption of the first column's header
    ReportFamily family;          // whose page bar is on screen
    // The family's order: the sort markers stand at header sortColumn, the one of its direction shown.
    TableView order;
    ReportPage rows;
};

// The report selector chose the item at `index`: the kind to build now, or nullopt when nothing
// is to be built (the index is not ready, the item is no kind, or the kind is already shown).
std::optional<ReportKind> selectReport(Session& session, int index);

// The selection handler: selects as above and builds the kind on its family's page and order.
// The refresh after a change of the ledger forgets the shown kind first, so it builds again.
std::optional<ReportScreen> runReportSelection(Session& session, int index);

// The page bar of `bar` moved to `page`. The page is kept; it is shown only when the index is
// ready and the bar is the one on screen, from the work list as it stands.
std::optional<ReportPage> pageReport(Session& session, ReportFamily bar, std::int32_t page, int selectorIndex);

// A click on report header `header` (0 first column, 1 amount, 2 count): the column of the
// current family flips its direction, another column becomes the order, ascending; then the
// report is built again on the same page. Nothing happens while the index is not ready, nor for
// any other header.
std::optional<ReportScreen> clickReportHeader(Session& session, int header, int selectorIndex);
// The header of the current family's order column, which the sort markers lie over and whose
// clicks they take.
inline constexpr int kOrderColumnHeader = -1;

// Lowers each family's page to the last one its report offers, after the summaries shrank.
void keepReportPagesInRange(Session& session);

} // namespace qinghe
