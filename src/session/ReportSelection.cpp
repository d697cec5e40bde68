#include "session/ReportSelection.h"

namespace qinghe {

std::optional<ReportKind> selectReport(Session& session, int index)
{
    ViewState& view = session.view;
    const std::optional<ReportKind> kind = reportKindAt(index);
    if (!view.ViewReady || !kind || kind == view.ShownReport)
        return std::nullopt;
    view.ShownReport = kind;
    return kind;
}

} // namespace qinghe
