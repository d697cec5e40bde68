#pragma once

#include "reports/ReportChart.h"

#include <QWidget>

class QChart;
class QChartView;

namespace qinghe {

// The current report as bars, in a window of its own: one bar a row from the top down in the
// report's order, each captioned with its period or product and its amount. Long reports scroll.
class ReportChartWindow : public QWidget {
public:
    explicit ReportChartWindow(QWidget* owner);

    void draw(const ReportChart& chart);
    // Shows the window; one that was closed opens beside the main window.
    void showBeside(QWidget& mainWindow);

private:
    void placeBeside(QWidget& mainWindow);

    QChart* chart_;
    QChartView* view_;
};

} // namespace qinghe
