#include "ui/ReportOutputPanel.h"

#include "reports/ReportChart.h"
#include "session/CurrentReport.h"
#include "session/DataExport.h"
#include "session/ReportPrintout.h"
#include "ui/ClickableLabel.h"
#include "ui/ControlNames.h"
#include "ui/ReportChartWindow.h"
#include "ui/ReportPrinting.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>

namespace qinghe {

namespace {

// The menu button stands left of the report selector, in the free space after "个人设置".
constexpr int kMenuButtonWidth = 76;
constexpr int kMenuButtonGap = 4;

// Every label of the report table takes the same commands on a right click.
void offerInReportTable(const ReportWidgets& report, const QList<QAction*>& commands)
{
    auto offer = [&](QWidget* label) {
        label->setContextMenuPolicy(Qt::ActionsContextMenu);
        label->addActions(commands);
    };
    for (ClickableLabel* header : report.Labgx)
        offer(header);
    for (const TableColumnLabels* column : {&report.Labjysj, &report.Labsr, &report.Laxsl})
        for (ClickableLabel* label : *column)
            offer(label);
}

} // namespace

ReportOutputPanel::ReportOutputPanel(Session& session, Form1& form) : session_(session), form_(form)
{
    // A push button draws its menu arrow clear of the edge, as the selector beside it does.
    menuButton_ = named(new QPushButton(QStringLiteral("导出打印"), &form), QStringLiteral("ReportOutput"));
    const QRect selector = form.report.Combo3->geometry();
    menuButton_->setGeometry(selector.left() - kMenuButtonGap - kMenuButtonWidth, selector.top(), kMenuButtonWidth,
                             selector.height());
    // In the Tab round where it stands, between "个人设置" and the selector.
    QWidget::setTabOrder(form.Command2, menuButton_);
    auto* menu = new QMenu(menuButton_);
    menuButton_->setMenu(menu);

    menu->addAction(addCommand("导出本报表(CSV)…", &ReportOutputPanel::exportReport));
    menu->addAction(addCommand("导出全部账目(CSV)…", &ReportOutputPanel::exportLedger));
    menu->addSeparator();
    QAction* printing = addCommand("打印本报表…", &ReportOutputPanel::print);
    printing->setShortcut(QKeySequence::Print);
    // The shortcut works anywhere in the main window, not only while the menu is open.
    form.addAction(printing);
    menu->addAction(printing);
    menu->addAction(addCommand("本报表图表", &ReportOutputPanel::showChart));
    offerInReportTable(form.report, menu->actions());
}

QAction* ReportOutputPanel::addCommand(const char* caption, void (ReportOutputPanel::*handler)())
{
    auto* command = new QAction(QString::fromUtf8(caption), menuButton_);
    QObject::connect(command, &QAction::triggered, command, [this, handler] { (this->*handler)(); });
    return command;
}

void ReportOutputPanel::reportRebuilt()
{
    if (chart_ && chart_->isVisible())
        drawChart();
}

void ReportOutputPanel::exportReport()
{
    qinghe::exportReport(session_);
}

void ReportOutputPanel::exportLedger()
{
    qinghe::exportLedger(session_);
}

void ReportOutputPanel::print()
{
    if (const std::optional<ReportPrintout> printout = reportPrintout(session_))
        printReport(&form_, *printout);
}

void ReportOutputPanel::showChart()
{
    if (!chart_)
        chart_ = new ReportChartWindow(&form_);
    if (!drawChart())
        return;
    chart_->showBeside(form_);
}

bool ReportOutputPanel::drawChart()
{
    const std::optional<CurrentReport> report = currentReport(session_);
    if (report)
        chart_->draw(reportChart(report->kind, report->rows));
    return report.has_value();
}

} // namespace qinghe
