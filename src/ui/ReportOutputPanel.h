#pragma once

#include "session/Session.h"
#include "ui/Form1.h"

#include <QPointer>

class QAction;
class QPushButton;

namespace qinghe {

class ReportChartWindow;

// What takes the figures out of the program: the current report exported as a spreadsheet file,
// printed or drawn as a chart, and the whole ledger exported. The commands sit in a menu button
// beside the report selector and in the context menu of the report table; Ctrl+P prints.
class ReportOutputPanel {
public:
    ReportOutputPanel(Session& session, Form1& form);

    // The report was built again: an open chart follows it.
    void reportRebuilt();

private:
    QAction* addCommand(const char* caption, void (ReportOutputPanel::*handler)());
    void exportReport();
    void exportLedger();
    void print();
    void showChart();
    // False when there is no report to draw.
    bool drawChart();

    Session& session_;
    Form1& form_;
    QPushButton* menuButton_;
    QPointer<ReportChartWindow> chart_;
};

} // namespace qinghe
