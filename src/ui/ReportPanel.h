#pragma once

#include "session/Session.h"
#include "ui/Form1.h"
#include "ui/PanelLinks.h"

namespace qinghe {

// The report selector and the report page bars.
class ReportPanel {
public:
    ReportPanel(Session& session, ReportWidgets& widgets, PanelLinks& links);

    // The seven kinds, with the day report selected; nothing is built before the index is.
    void fillKinds();
    // The page bars' ranges from the summaries.
    void showPageRanges();
    // The report selection handler: builds the chosen kind unless it is the one already shown.
    void reportSelected();

private:
    Session& session_;
    ReportWidgets& widgets_;
    PanelLinks& links_;
};

} // namespace qinghe
