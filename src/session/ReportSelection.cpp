/*
 * Drives the report area, where choosing a kind in the selector, moving a family's page bar and
 * clicking a report header all end in buildPage. buildPage builds from that family's TableView and
 * keeps the drawn rows in the session's view state. Each family keeps its own page and order.
 * ViewReady gates every build, and ShownReport stops the selector from rebuilding the kind already
 * on screen.
 */
#include "session/ReportSelection.h"

#include "ledger/SortOrder.h"
#include "reports/ReportBuild.h"
#include "reports/ReportFamilies.h"
#include "session/ShownRows.h"

#include <algorithm>

namespace qinghe {

namespace {

ReportPage buildPage(Session& session, ReportKind kind, bool rebuild)
{
    const TableView& view = session.view.report(familyOf(kind));
    // The family's TableView is itself the page request, so its page and order decide what is
    // built.
    const PageRequest& request = view;
    ReportPage page = buildReport(kind, session.index, session.Products, session.view.workList, request, rebuild);
    keepReportRows(session, page);
    return page;
}

} // namespace

std::optional<ReportKind> selectReport(Session& session, int index)
{
    ViewState& view = session.view;
    const std::optional<ReportKind> kind = reportKindAt(index);
    // A second pick of the shown kind builds nothing, which is why a refresh must reset
    // ShownReport first.
    if (!view.ViewReady || !kind || kind == view.ShownReport)
        return std::nullopt;
    view.ShownReport = kind;
    return kind;
}

std::optional<ReportScreen> runReportSelection(Session& session, int index)
{
    const std::optional<ReportKind> kind = selectReport(session, index);
    if (!kind)
        return std::nullopt;
    const ReportFamily family = familyOf(*kind);
    session.view.ReportBar = family;
    return ReportScreen{*kind, firstColumnHeader(*kind), family, session.view.report(family), buildPage(session, *kind, true)};
}

std::optional<ReportPage> pageReport(Session& session, ReportFamily bar, std::int32_t page, int selectorIndex)
{
    ViewState& view = session.view;
    // The page is stored before any check, so a move made while not ready or on another bar still
    // counts at the next build.
    view.report(bar).page = page;
    const std::optional<ReportKind> kind = reportKindAt(selectorIndex);
    if (!view.ViewReady || bar != view.ReportBar || !kind)
        return std::nullopt;
    return buildPage(session, *kind, false);
}

std::optional<ReportScreen> clickReportHeader(Session& session, int header, int selectorIndex)
{
    ViewState& view = session.view;
    const std::optional<ReportKind> kind = reportKindAt(selectorIndex);
    if (!view.ViewReady || !kind)
        return std::nullopt;
    TableView& order = view.report(familyOf(*kind));
    // A click on the sort markers counts as a click on the current order column; anything then
    // outside 0..2 is refused.
    if (header == kOrderColumnHeader)
        header = order.sortColumn;
    if (header < 0 || header > 2)
        return std::nullopt;
    clickHeader(order.sortColumn, order.descending, header);
    // Forgetting the shown kind makes runReportSelection rebuild although the same kind stays
    // selected.
    view.ShownReport.reset();
    return runReportSelection(session, selectorIndex);
}

void keepReportPagesInRange(Session& session)
{
    for (std::size_t f = 0; f < kReportFamilies; ++f) {
        const auto family = static_cast<ReportFamily>(f);
        TableView& view = session.view.report(family);
        // A page past the family's last is lowered to it, e.g. page 7 with a last page of 4
        // becomes 4; a negative page becomes 0.
        view.page = std::clamp(view.page, 0, pageMaxOf(session.index, family));
    }
}

} // namespace qinghe
