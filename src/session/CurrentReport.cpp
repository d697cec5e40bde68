/*
 * Gathers the report on screen in full, in the sort column and direction its family's table holds,
 * or nothing while the view is not ready.
 */
#include "session/CurrentReport.h"

#include "reports/WholeReport.h"

namespace qinghe {

std::optional<CurrentReport> currentReport(Session& session)
{
    ViewState& view = session.view;
    if (!view.ViewReady || !view.ShownReport)
        return std::nullopt;
    const ReportKind kind = *view.ShownReport;
    const TableView& order = view.report(familyOf(kind));
    return CurrentReport{kind, wholeReport(kind, session.index, session.Products, view.workList, order.sortColumn, order.descending)};
}

} // namespace qinghe
