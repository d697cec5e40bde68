#pragma once

#include "session/Session.h"
#include "ui/Form1.h"

namespace qinghe {

// The totals line along the bottom of the main window.
class TotalsPanel {
public:
    TotalsPanel(Session& session, TotalsWidgets& widgets);

    void showTotals();

private:
    Session& session_;
    TotalsWidgets& widgets_;
};

} // namespace qinghe
