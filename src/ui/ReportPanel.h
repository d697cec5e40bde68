#pragma once

#include "reports/ReportRows.h"
#include "session/ReportSelection.h"
#include "session/Session.h"
#include "ui/Form1.h"
#include "ui/PanelLinks.h"

namespace qinghe {

// The report area: the kind selector, the headers and their sort markers, the 30 rows and the
// page bars.
class ReportPanel {
public:
    ReportPanel(Session& session, ReportWidgets& widgets, PanelLinks& links);

    // The seven kinds, with the day report selected; nothing is built before the index is.
    void fillKinds();
    // The page bars' ranges from the summaries, and their pages kept within them.
    void showPageRanges();
    // The report selection handler: builds the chosen kind unless it is the one already shown.
    void reportSelected();
    // Start-up: the restored kind is selected and built on its restored page and order.
    void showRestored(ReportKind kind);

private:
    void paged(ReportFamily bar, int page);
    void headerClicked(int header);
    void show(const ReportScreen& screen);
    void showRows(const ReportPage& rows);

    Session& session_;
    ReportWidgets& widgets_;
    PanelLinks& links_;
};

} // namespace qinghe
